/*
 * Fills the order header from the chosen customer's row and works out the standing shown beside
 * it. chooseCustomer either recomputes the standing alone for the customer already taken, or
 * resets the header and copies the customer's defaults before calling takeStanding. customerTaken
 * records whose row filled the header, and continueWithOrder clears it when the past-due check is
 * declined.
 */
#include "OrderCustomer.h"

#include "CustomerBalance.h"
#include "Db.h"
#include "Helpers.h"
#include "OrderLines.h"
#include "OrderText.h"
#include "Values.h"

namespace orders {

CustomerStanding customerStanding(const QString& customer, const QVariant& creditLimit, const QDate& today)
{
    CustomerStanding s;
    // The last 60 days' balance is current, and whatever the full balance holds beyond it is over
    // 60: a balance of 1,100 with 400 in the period gives an over-60 of 700.
    const Money current = GetCustomerPeriodBalance(customer, today.addDays(-60), today);
    const Money over60 = GetCustomerBalance(customer) - current;
    s.current = numberText(current.toDouble());
    s.over60 = numberText(over60.toDouble());
    s.over60Flag = over60 > Money::fromCents(1);
    s.averageDays = GetAverageDaysToPay(customer);
    const Money limit = Money::fromVariant(creditLimit);
    if (creditLimit.isValid())
        s.creditLimit = FormatMoney(limit, QStringLiteral("$#,##0.00"));
    // A negative limit shows Negative and a zero limit is never reached; a positive limit is
    // reached when the whole balance meets it, as 400 + 700 does against a limit of 1,000.
    if (limit.sign() < 0)
        s.credit = CustomerStanding::Credit::Negative;
    else if (limit.sign() > 0 && current + over60 >= limit)
        s.credit = CustomerStanding::Credit::Reached;
    return s;
}

namespace {

// The standing beside the header. `creditLimit` is the customer row's limit (0 when Null), or invalid when no
// row has the name: then the credit box keeps the text it showed.
void takeStanding(OrderDraft& d, const QString& customer, const QVariant& creditLimit, const QDate& today)
{
    // The shown limit text is saved first because customerStanding leaves creditLimit empty when
    // the limit is invalid.
    const QString limitShown = d.standing.creditLimit;
    d.standing = customerStanding(customer, creditLimit, today);
    if (!creditLimit.isValid())
        d.standing.creditLimit = limitShown;
}

QVariant storedLimit(const QVariant& column)
{
    // A Null limit reads as 0, so every found customer passes a valid limit and gets a formatted
    // limit text.
    return db::isNull(column) ? QVariant(0) : column;
}

} // namespace

CustomerChoice chooseCustomer(OrderDraft& d, const QString& customer, const QDate& today)
{
    if (customer == d.customerTaken) {
        // The header stays as it is (an opened order keeps its own); only the standing is worked out anew.
        QVariant creditLimit;
        db::Query q(QStringLiteral("SELECT CreditLimit FROM Customer WHERE Name = ?"), {customer});
        q.exec();
        if (q.next())
            creditLimit = storedLimit(q.value(0));
        takeStanding(d, customer, creditLimit, today);
        return CustomerChoice::Unchanged;
    }
    // The reset zeroes the totals and sets the regular order type, which the steps below
    // recalculate, or override for orders made from a purchase order and for partner customers.
    resetOrderHeader(d, today);
    OrderHeader& h = d.header;
    h.customer = customer;
    if (h.addedFromPO == QLatin1String("Yes")) {
        h.salesType = kContainer;
        updateTotals(d);
    }
    // customerTaken is not set for the add-new entry, so leaving the box with it again resets the
    // header once more.
    if (customer == kAddNewCustomer)
        return CustomerChoice::AddNew;
    d.customerTaken = customer;

    QVariant creditLimit;
    db::Query q(QStringLiteral("SELECT Customer.*, [User].Name AS SalesRepName FROM Customer "
                               "LEFT JOIN [User] ON Customer.SalesRep = [User].ID WHERE Customer.Name = ?"),
                {customer});
    q.exec();
    if (q.next()) {
        const auto t = [&](const char* column) { return db::text(q.value(QString::fromLatin1(column))); };
        const QVariant rate = q.value(QStringLiteral("OceanFreightRate"));
        // A Null rate leaves freightRate as it was, since the header reset does not clear it.
        if (!db::isNull(rate))
            h.freightRate = db::numberText(rate);
        h.priceHistory = db::flag(q.value(QStringLiteral("RetainItemPrice")));
        h.shipTo = t("ShipTo");
        h.shipAddress1 = t("ShipAddress1");
        h.shipAddress2 = t("ShipAddress2");
        h.shipCity = t("ShipCity");
        h.shipState = t("ShipState");
        h.shipZip = t("ShipZip");
        h.shipContact = t("ShipContact");
        h.shipPhone = t("ShipPhone");
        h.shipFax = t("ShipFax");
        h.billTo = t("BillTo");
        h.billAddress1 = t("BillAddress1");
        h.billAddress2 = t("BillAddress2");
        h.billCity = t("BillCity");
        h.billState = t("BillState");
        h.billZip = t("BillZip");
        h.billContact = t("BillContact");
        h.billPhone = t("BillPhone");
        h.billFax = t("BillFax");
        h.discountPercent = db::numberText(q.value(QStringLiteral("Discounts")));
        h.taxPercent = db::numberText(q.value(QStringLiteral("TaxRate")));
        h.terms = t("Terms");
        h.acctNo = t("FreightAcct");
        h.memo = t("Memo");
        h.memo2 = t("Memo2");
        if (!db::isNull(q.value(QStringLiteral("SalesRep")))) {
            h.salesRepId = db::numberText(q.value(QStringLiteral("SalesRep")));
            h.salesRep = t("SalesRepName");
        }
        creditLimit = storedLimit(q.value(QStringLiteral("CreditLimit")));
    }
    takeStanding(d, customer, creditLimit, today);
    if (customer == kPartnerContract || customer == kPartnerResidential) {
        h.orderType = kPartnerOrderType;
        d.entry.itemStatus = kPartnerItemStatus;
    }
    updateTotals(d);
    // An emptied box reaches Taken only after a customer had been taken; with nothing taken, an
    // empty name matches customerTaken and returns Unchanged above.
    return customer.isEmpty() ? CustomerChoice::Taken : CustomerChoice::CheckPastDue;
}

void continueWithOrder(OrderDraft& d, bool ok)
{
    if (ok)
        return;
    // Clearing customerTaken as well makes the next choice of the same name refill the header
    // instead of returning Unchanged.
    d.header.customer.clear();
    d.customerTaken.clear();
}

} // namespace orders
