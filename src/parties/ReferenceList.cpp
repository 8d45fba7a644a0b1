/*
 * Holds the six pick-list descriptions as one static vector, built on first use, and runs their
 * table operations. Table and column names come from these fixed descriptions and are spliced into
 * the SQL text, while typed values are bound as parameters. add and remove each test and write
 * inside one transaction, committing only when they write.
 */
#include "ReferenceList.h"

#include "Db.h"
#include "PartyText.h"

const std::vector<ReferenceList>& ReferenceList::all()
{
    using D = ReferenceList::Delete;
    // Each entry fills the fields in declaration order and leaves the rest at their defaults. Only
    // the state list sets maxLength, to 20, and only the customer-type and order-type lists have a
    // usage query.
    static const std::vector<ReferenceList> lists = {
        {"frmZoneEntry", "Shipping Zone  Entry", "Zone", "Name", "cmbName", "Zone Name", "Save,Exit", true,
         "Zone Entry", "Zone Name is Required."},
        {"frmTerritoryEntry", "Territory  Entry", "Territory", "Name", "cmbName", "Territory Name", "Save,Exit", true,
         "Territory Entry", "Territory Name is Required."},
        {"frmStateEntry", "State Entry", "State", "State", "cmbState", "State Name", "Save,Exit", true,
         "State Entry", "State Name is Required.", D::None, nullptr, nullptr, nullptr, nullptr, 20,
         "State Name cannot be longer than 20 characters. Please Re-Enter.", "Invalid State Name"},
        {"frmPaymentMethodEntry", "Payment Method  Entry", "PaymentType", "PaymentType", "cmbName", "Payment Name:",
         "Save,Delete,Exit", true, "Paymentmethod Entry", "Payment Name is Required.", D::Unguarded,
         "You do not have permission to save this record.", "Are you sure you want to delete this Payment Method?"},
        {"frmCustomerTypeEntry", "Customer Type Entry", "CustomerType", "Name", "cmbCategory", "Name",
         "Delete,Save,Exit", false, "Customer Type Entry", "Name is Required.", D::Guarded,
         "You do not have permission to save this record.", "Are you sure you want to delete the selected category?",
         "SELECT Name FROM Customer WHERE CustomerType = ? ORDER BY Name",
         "The category cannot be deleted because it is assigned to the following customers:"},
        {"frmOrderTypeEntry", "Order Type Entry", "OrderType", "Name", "cmbCategory", "Order Type Name",
         "Delete,Save,Exit", false, "Order Type Entry", "Order Type Name is Required.", D::Guarded,
         "You do not have permission to delete this record.", "Are you sure you want to delete the selected Order Type?",
         "SELECT ID FROM Orders WHERE OrderType = ? ORDER BY ID",
         "The Order Type cannot be deleted because it is assigned to the following Orders:"},
    };
    return lists;
}

const ReferenceList* ReferenceList::find(const QString& form)
{
    // A linear search on the form name; nullptr when no list has it.
    for (const auto& l : all())
        if (form == QLatin1String(l.form))
            return &l;
    return nullptr;
}

QStringList ReferenceList::values() const
{
    QStringList out;
    db::Query q(QStringLiteral("SELECT %2 FROM %1 ORDER BY %2").arg(QLatin1String(table), QLatin1String(column)));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

bool ReferenceList::add(const QString& value) const
{
    const QString v = parties::cleanName(value);
    // A value of blanks only adds nothing and opens no transaction.
    if (v.isEmpty())
        return false;
    db::Transaction tx;
    const QString t = QLatin1String(table), c = QLatin1String(column);
    // Returning here leaves the transaction uncommitted; nothing was written.
    if (db::exists(QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ?").arg(t, c), {v}))
        return false;
    db::execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t, c), {v});
    tx.commit();
    return true;
}

QStringList ReferenceList::usage(const QString& value) const
{
    QStringList out;
    // Lists without a usage query report no users, so remove deletes their values without a test.
    if (!usageQuery)
        return out;
    db::Query q(QString::fromLatin1(usageQuery), {parties::cleanName(value)});
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QStringList ReferenceList::remove(const QString& value) const
{
    const QString v = parties::cleanName(value);
    db::Transaction tx;
    // The use is tested inside the delete's transaction; a value in use returns its users with
    // nothing deleted and nothing committed.
    const QStringList users = usage(v);
    if (!users.isEmpty())
        return users;
    db::execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)), {v});
    tx.commit();
    return {};
}

QString ReferenceList::inUseMessage(const QStringList& users) const
{
    // Every line ends in a carriage return and line feed, the last one included: users A and B
    // give the in-use text, then A, then B, each followed by a break.
    QString text = QString::fromLatin1(inUse) + QStringLiteral("\r\n");
    for (const QString& u : users)
        text += u + QStringLiteral("\r\n");
    return text;
}
