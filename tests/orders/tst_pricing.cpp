// Pricing by sale type and retained price, availability, kits, and the line rules around them.

#include "Db.h"
#include "Helpers.h"
#include "OrderLines.h"
#include "OrderPricing.h"
#include "OrderText.h"
#include "OrdersFixture.h"
#include "OrdersTests.h"
#include "Rows.h"
#include "TestDb.h"

#include <QtTest>

using namespace orders;
using namespace ordfix;

// Each row picks an item for a customer under a sale type and gives the entry texts expected
// afterwards. Regular rows take the warehouse price and landed cost (Canvas 10 and 6), Container
// rows the FOB price and factory cost (8 and 5). The lower-case "regular" row expects the
// Container figures, so only the exact text "Regular" selects warehouse pricing. A retained price
// replaces only the price: kKeeper's Canvas gives 7.25 while the cost stays 6.
void PricingTest::pricing_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("salesType");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("hasItem");

    QTest::newRow("regular: warehouse price, landed cost")
        << kCustomer << "Regular" << "Canvas" << "10" << "6" << "1" << "Canvas 60in" << true;
    QTest::newRow("container: FOB price, factory cost")
        << kCustomer << "Container" << "Canvas" << "8" << "5" << "1" << "Canvas 60in" << true;
    QTest::newRow("regular in other case is not regular")
        << kCustomer << "regular" << "Canvas" << "8" << "5" << "1" << "Canvas 60in" << true;
    QTest::newRow("retained warehouse price replaces the list price, not the cost")
        << kKeeper << "Regular" << "Canvas" << "7.25" << "6" << "1" << "Canvas 60in" << true;
    QTest::newRow("no retained FOB price: the list price stays")
        << kKeeper << "Container" << "Canvas" << "8" << "5" << "1" << "Canvas 60in" << true;
    // kKeeper has no retained row for Twill, so Twill's own figures apply: price 4, cost 2, weight
    // 0.5.
    QTest::newRow("no retained price for the item") << kKeeper << "Regular" << "Twill" << "4" << "2" << "0.5"
                                                    << "Twill 60in" << true;
    // Denim has no FOB price, and its empty texts must stay empty rather than become 0; pricing()
    // then shows Insert refusing such an entry.
    QTest::newRow("empty FOB price, cost and weight stay empty")
        << kCustomer << "Container" << "Denim" << "" << "" << "" << "" << true;
    // A name missing from the items still returns Done, but the entry is left with no item id and
    // every figure empty.
    QTest::newRow("a name no longer in the items clears the item") << kCustomer << "Regular" << "Ghost" << "" << ""
                                                                   << "" << "" << false;
}

void PricingTest::pricing()
{
    QFETCH(QString, customer);
    QFETCH(QString, salesType);
    QFETCH(QString, item);
    QFETCH(QString, price);
    QFETCH(QString, cost);
    QFETCH(QString, weight);
    QFETCH(QString, description);
    QFETCH(bool, hasItem);

    // The entry starts with a stale item id and a remembered price of 99, so each row proves
    // chooseItem replaces both instead of keeping values from an earlier choice.
    OrderDraft d = freshOrder(customer, kMain, salesType);
    d.entry.itemId = QStringLiteral("999"); // left from an earlier choice
    d.rememberedPrice = 99;
    QCOMPARE(chooseItem(d, item, true), ItemChoice::Done);
    QCOMPARE(d.entry.priceEach, price);
    QCOMPARE(d.entry.costEach, cost);
    QCOMPARE(d.entry.weightEach, weight);
    QCOMPARE(d.entry.description, description);
    QCOMPARE(d.entry.itemId.isEmpty(), !hasItem);
    // The remembered price tracks the number in the price text, for example 7.25 for the retained
    // warehouse price.
    QCOMPARE(d.rememberedPrice, ValueOrZero(price));
    // Choosing an item resets the quantity to "0" in every row.
    QCOMPARE(d.entry.qty, QStringLiteral("0"));
    // Clearing an unknown item also resets the availability to "0".
    if (!hasItem)
        QCOMPARE(d.entry.qtyAvail, QStringLiteral("0"));
    // An empty price is never a line: Insert then asks for item, quantity and price.
    if (price.isEmpty()) {
        // A quantity of 3 is set so that the refusal below can only come from the empty price.
        d.entry.qty = QStringLiteral("3");
        QVERIFY(!insertLine(d));
        QCOMPARE(prompter_->lastText(), kNotEnoughInfo);
        QVERIFY(d.lines.empty());
    }
    // At most one message over the whole row: choosing the item shows none beyond the Insert
    // refusal of the empty-price rows.
    QVERIFY(prompter_->messages.size() <= 1);
}

// The expected availability is the on-hand quantity less the reserved one at the entry's location,
// as text. Twill at Main gets 10 on hand against 12.5 reserved from availability(), giving -2.5,
// which is not clamped at 0. A location without a stock row, or no item at all, shows 0.
void PricingTest::availability_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on hand, nothing reserved") << "Canvas" << kMain << "200";
    QTest::newRow("no stock row at the location") << "Canvas" << kNorth << "0";
    QTest::newRow("more reserved than on hand") << "Twill" << kMain << "-2.5";
    QTest::newRow("no item") << "" << kMain << "0";
}

void PricingTest::availability()
{
    QFETCH(QString, item);
    QFETCH(QString, location);
    QFETCH(QString, expected);
    // The Twill stock is added for every row, but only the Twill row reads it; Canvas at Main
    // keeps 200 with nothing reserved.
    fixture::addStock(itemId(QStringLiteral("Twill")), kMain, 10, 12.5);
    OrderDraft d = freshOrder(kCustomer, location);
    // The choice result is not checked here: the no-item row passes an empty name, and only the
    // availability text matters.
    chooseItem(d, item, true);
    QCOMPARE(d.entry.qtyAvail, expected);
}

void PricingTest::kitExpansion()
{
    // Regular: the active members in name order, each the kit quantity rounded half to even.
    OrderDraft d = freshOrder();
    d.entry.kit = kKit;
    // 2.5 rounds half to even to 2, so each member line gets quantity 2, not 3.
    d.entry.qty = QStringLiteral("2.5");
    QVERIFY(insertLine(d));
    QCOMPARE(d.lines.size(), size_t(3));
    const QStringList names{d.lines[0][Col::Item], d.lines[1][Col::Item], d.lines[2][Col::Item]};
    QCOMPARE(names, (QStringList{"Canvas", "Denim", "Twill"}));
    for (const OrderLine& l : d.lines)
        QCOMPARE(l[Col::Qty], QStringLiteral("2"));
    // Denim, the second member, takes its warehouse price of 7; with Canvas 10 and Twill 4 this
    // gives the subtotal of 42 checked below.
    QCOMPARE(d.lines[1][Col::PriceEach], QStringLiteral("7"));
    QCOMPARE(d.lines[2][Col::Line], QStringLiteral("3"));
    // A successful expansion empties the kit box.
    QVERIFY(d.entry.kit.isEmpty());
    QCOMPARE(d.header.subTotal, QStringLiteral("42")); // 2 x (10 + 7 + 4)

    // A member that is the last line's item is merged into it; 3.5 rounds to 4.
    OrderDraft m = freshOrder();
    QVERIFY(addLine(m, QStringLiteral("Canvas"), QStringLiteral("3")));
    m.entry.kit = kKit;
    m.entry.qty = QStringLiteral("3.5");
    // 3.5 rounds half to even to 4 for each member; Canvas's 4 is added to the last line's 3,
    // leaving three lines in all.
    QVERIFY(insertLine(m));
    QCOMPARE(m.lines.size(), size_t(3));
    // The merged line holds 3 + 4 = 7 yards, and its extensions follow from it: 7 x 10 = 70 price
    // and 7 x 6 = 42 cost.
    QCOMPARE(m.lines[0][Col::Qty], QStringLiteral("7"));
    QCOMPARE(m.lines[0][Col::PriceExt], QStringLiteral("70"));
    QCOMPARE(m.lines[0][Col::CostExt], QStringLiteral("42"));

    // Container: Denim has no FOB price; the member is offered at $0.00 and skipped on No.
    OrderDraft c = freshOrder(kCustomer, kMain, kContainer);
    c.entry.kit = kKit;
    c.entry.qty = QStringLiteral("1");
    // The queued No answers the zero-price question for Denim, so that member alone is left out.
    prompter_->answer({false});
    QVERIFY(insertLine(c));
    QCOMPARE(prompter_->lastText(), kZeroPrice);
    // Only Canvas at its FOB price of 8 and Twill remain; the other members are added despite the
    // declined one.
    QCOMPARE(c.lines.size(), size_t(2));
    QCOMPARE(c.lines[0][Col::PriceEach], QStringLiteral("8"));
    QCOMPARE(c.lines[1][Col::Item], QStringLiteral("Twill"));

    // A kit while a grid line is loaded for change adds new lines; the loaded line stays as it was.
    OrderDraft e = freshOrder();
    QVERIFY(addLine(e, QStringLiteral("Twill"), QStringLiteral("5")));
    selectLine(e, 0);
    e.entry.item.clear();
    e.entry.kit = kKit;
    e.entry.qty = QStringLiteral("1");
    QVERIFY(insertLine(e));
    // Four lines: the loaded Twill line plus all three members, so the kit's Twill is not merged
    // into the loaded Twill line even though that is the last line.
    QCOMPARE(e.lines.size(), size_t(4));
    QCOMPARE(e.lines[0][Col::Qty], QStringLiteral("5"));
}

// The rows show the order of the checks. A kit with a usable quantity but no sale type is refused
// with kNoSaleType, even with half a line beside it; every other incomplete entry, including a kit
// of quantity 0 without a sale type, gets kNotEnoughInfo first.
void PricingTest::kitRefusals_data()
{
    QTest::addColumn<QString>("salesType");
    QTest::addColumn<QString>("kit");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("item"); // a line composed without its price (none without a sale type)
    QTest::addColumn<QString>("message");
    QTest::newRow("no sale type") << "" << kKit << "2" << "" << kNoSaleType;
    QTest::newRow("quantity 0") << "Regular" << kKit << "0" << "" << kNotEnoughInfo;
    QTest::newRow("quantity not a number") << "Regular" << kKit << "2x" << "" << kNotEnoughInfo;
    QTest::newRow("no kit") << "Regular" << "" << "2" << "" << kNotEnoughInfo;
    QTest::newRow("half a line, no kit, no sale type") << "" << "" << "3" << "Canvas" << kNotEnoughInfo;
    QTest::newRow("nothing composed, no sale type") << "" << "" << "" << "" << kNotEnoughInfo;
    QTest::newRow("kit of quantity 0, no sale type") << "" << kKit << "0" << "" << kNotEnoughInfo;
    QTest::newRow("half a line beside a kit, no sale type") << "" << kKit << "3" << "Canvas" << kNoSaleType;
}

void PricingTest::kitRefusals()
{
    QFETCH(QString, salesType);
    QFETCH(QString, kit);
    QFETCH(QString, qty);
    QFETCH(QString, item);
    QFETCH(QString, message);
    OrderDraft d = freshOrder(kCustomer, kMain, salesType);
    d.entry.kit = kit;
    d.entry.qty = qty;
    d.entry.item = item;
    QVERIFY(!insertLine(d));
    // Exactly one message is shown for each refusal, never a second one on top.
    QCOMPARE(prompter_->texts(), QStringList{message});
    QVERIFY(d.lines.empty());
}

void PricingTest::insertRules()
{
    OrderDraft d = freshOrder();
    // Without a sale type no item is looked up.
    d.header.salesType.clear();
    // With no sale type chooseItem stops before any lookup, titles its message kNoSaleTypeTitle
    // and leaves the price empty.
    QCOMPARE(chooseItem(d, QStringLiteral("Canvas"), true), ItemChoice::NoSaleType);
    QCOMPARE(prompter_->lastTitle(), kNoSaleTypeTitle);
    QVERIFY(d.entry.priceEach.isEmpty());
    d.header.salesType = kRegular;
    // The add-new entry is reported as AddNewItem, and Insert after it is refused with
    // kSelectItem.
    QCOMPARE(chooseItem(d, kAddNewItem, true), ItemChoice::AddNewItem);
    QVERIFY(!insertLine(d));
    QCOMPARE(prompter_->lastText(), kSelectItem);

    // A quantity that is not a number is refused; 0 yards with a price is a line.
    QVERIFY(!addLine(d, QStringLiteral("Canvas"), QStringLiteral("ten")));
    QCOMPARE(prompter_->lastText(), kNotEnoughInfo);
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("0")));
    // Twill's 12.5 yards at price 4, weight 0.5 and cost 2 give the extensions below: 12.5 x 4 =
    // 50, 12.5 x 0.5 = 6.25 and 12.5 x 2 = 25; shipped starts at 0 and the line is number 2.
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("12.5")));
    QCOMPARE(d.lines[1][Col::Line], QStringLiteral("2"));
    QCOMPARE(d.lines[1][Col::PriceExt], QStringLiteral("50"));
    QCOMPARE(d.lines[1][Col::WeightExt], QStringLiteral("6.25"));
    QCOMPARE(d.lines[1][Col::CostExt], QStringLiteral("25"));
    QCOMPARE(d.lines[1][Col::Shipped], QStringLiteral("0"));
    // A successful Insert resets the entry: quantity back to "0" and no item.
    QCOMPARE(d.entry.qty, QStringLiteral("0"));
    QVERIFY(d.entry.item.isEmpty());

    // Zero price: No adds nothing and keeps the entry.
    prompter_->clear();
    prompter_->answer({false});
    QVERIFY(!addLine(d, QStringLiteral("Canvas"), QStringLiteral("4"), QStringLiteral("0")));
    QCOMPARE(prompter_->lastText(), kZeroPrice);
    QCOMPARE(d.lines.size(), size_t(2));
    QCOMPARE(d.entry.qty, QStringLiteral("4"));

    // Writing a line back: unchanged, another item, below shipped, then changed.
    selectLine(d, 1);
    QVERIFY(!insertLine(d));
    QCOMPARE(prompter_->lastText(), kNotChanged);
    // A loaded line cannot take another item: Canvas in place of Twill is refused with
    // kCannotChangeItem.
    d.entry.item = QStringLiteral("Canvas");
    d.entry.qty = QStringLiteral("3");
    QVERIFY(!insertLine(d));
    QCOMPARE(prompter_->lastText(), kCannotChangeItem);
    // The line is selected again so the entry is reloaded from the grid, dropping the Canvas
    // attempt.
    selectLine(d, 1);
    // Shipped 4 is set on both the grid line and the loaded entry; a new quantity of 3 below it is
    // refused.
    d.lines[1][Col::Shipped] = QStringLiteral("4");
    d.entry.shipped = QStringLiteral("4");
    d.entry.qty = QStringLiteral("3");
    QVERIFY(!insertLine(d));
    QCOMPARE(prompter_->lastText(), kQtyBelowShipped);
    // A quantity equal to the shipped 4 is allowed; quantityChanged runs on the entry before
    // Insert, and the price extension comes to 4 x 4 = 16.
    d.entry.qty = QStringLiteral("4");
    quantityChanged(d.entry);
    // With the status emptied, writing the line back sets it to kOpen.
    d.header.status = QString();
    QVERIFY(insertLine(d));
    QCOMPARE(d.lines[1][Col::Qty], QStringLiteral("4"));
    QCOMPARE(d.lines[1][Col::PriceExt], QStringLiteral("16"));
    QCOMPARE(d.header.status, kOpen);

    // A line on a void order asks to reopen it; No adds nothing.
    d.header.status = kVoid;
    prompter_->answer({false});
    QVERIFY(!addLine(d, QStringLiteral("Denim"), QStringLiteral("1")));
    QCOMPARE(prompter_->lastText(), kOpenQuestion);
    QCOMPARE(d.header.status, kVoid);
    prompter_->answer({true});
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("1")));
    QVERIFY(d.reopenedVoid);
}

void PricingTest::removeKnowsStoredLinesByIdentity()
{
    OrderDraft d = freshOrder();
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("10")));
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("5")));
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("2")));
    // Saving and opening again gives lines that come from storage, each knowing its stored
    // position through origin.
    const qint64 id = save(d);
    OrderDraft o = open(id);
    // The first stored line goes; the others move up and take its number.
    selectLine(o, 0);
    prompter_->answer({true});
    QVERIFY(removeLine(o, 0));
    QCOMPARE(o.removed, std::vector<int>{0});
    QCOMPARE(o.lines[0][Col::Line], QStringLiteral("1"));
    QCOMPARE(o.lines[0][Col::Item], QStringLiteral("Twill"));
    QCOMPARE(o.lines[0].origin, 1);
    // A line added in the window now carries number 3, as the stored Denim once did: it is still new.
    QVERIFY(addLine(o, QStringLiteral("Canvas"), QStringLiteral("1")));
    QCOMPARE(o.lines[2][Col::Line], QStringLiteral("3"));
    selectLine(o, 2);
    prompter_->answer({true});
    // removed still holds only 0: the new line's number 3 is not taken for a stored line.
    QVERIFY(removeLine(o, 2));
    QCOMPARE(o.removed, std::vector<int>{0});
    // Declined: nothing changes.
    selectLine(o, 0);
    prompter_->answer({false});
    QVERIFY(!removeLine(o, 0));
    QCOMPARE(o.lines.size(), size_t(2));
    // Nothing loaded in the entry: nothing removed, nothing asked.
    applyPartnerLineDefaults(o);
    // Messages are cleared so the check below sees only what removeLine shows.
    prompter_->clear();
    QVERIFY(!removeLine(o, 0));
    QVERIFY(prompter_->messages.isEmpty());

    // Any stored line with shipped yards refuses every removal.
    db::execute(QStringLiteral("UPDATE OrderItems SET Shipped = 1 WHERE OrderID = ? AND ItemNumber = 3"), {id});
    OrderDraft s = open(id);
    selectLine(s, 0);
    QVERIFY(!removeLine(s, 0));
    QCOMPARE(prompter_->lastText(), kCannotDelete);
    QCOMPARE(prompter_->lastTitle(), kCannotDeleteTitle);
}

void PricingTest::retainedPriceOffered()
{
    OrderDraft d = freshOrder(kKeeper);
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("2")));
    QVERIFY(prompter_->messages.isEmpty()); // the retained price taken as it is: nothing to offer
    QCOMPARE(d.lines[0][Col::PriceEach], QStringLiteral("7.25"));

    prompter_->answer({true});
    // 7.5 differs from the retained 7.25, so kSetPrice is asked; on Yes it is written to
    // WarehousePrice because the sale type is Regular.
    QVERIFY(addLine(d, QStringLiteral("Canvas"), QStringLiteral("2"), QStringLiteral("7.5")));
    QCOMPARE(prompter_->lastText(), kSetPrice);
    QCOMPARE(value(QStringLiteral("SELECT WarehousePrice FROM CustomerPriceHistory WHERE Customer = ? AND ItemID = ?"),
                   {kKeeper, itemId(QStringLiteral("Canvas"))})
                 .toDouble(),
             7.5);
    // A new row for an item without one: only the sale type's column.
    prompter_->answer({true});
    QVERIFY(addLine(d, QStringLiteral("Denim"), QStringLiteral("1"), QStringLiteral("6")));
    QCOMPARE(value(QStringLiteral("SELECT WarehousePrice FROM CustomerPriceHistory WHERE Customer = ? AND ItemID = ?"),
                   {kKeeper, itemId(QStringLiteral("Denim"))})
                 .toDouble(),
             6.0);
    QVERIFY(value(QStringLiteral("SELECT FOBPrice FROM CustomerPriceHistory WHERE Customer = ? AND ItemID = ?"),
                  {kKeeper, itemId(QStringLiteral("Denim"))})
                .isEmpty());
    // Declined: nothing stored. A customer that keeps no prices is never asked.
    prompter_->answer({false});
    // The declined price leaves Twill without a retained row for any customer.
    QVERIFY(addLine(d, QStringLiteral("Twill"), QStringLiteral("1"), QStringLiteral("9")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CustomerPriceHistory WHERE ItemID = ?"),
                   {itemId(QStringLiteral("Twill"))}),
             0);
    prompter_->clear();
    OrderDraft h = freshOrder();
    QVERIFY(addLine(h, QStringLiteral("Twill"), QStringLiteral("1"), QStringLiteral("9")));
    QVERIFY(prompter_->messages.isEmpty());
}

// Discount comes off the subtotal, and tax applies to the sum with freight and misc. First row:
// 1000 less 10% is 900, plus 50 freight gives 950, times 1.08 gives 1026. Second row: no lines, 20
// + 5 = 25, times 1.1 gives 27.5. Results are not rounded.
void PricingTest::totals_data()
{
    QTest::addColumn<QStringList>("exts");
    QTest::addColumn<QString>("freight");
    QTest::addColumn<QString>("misc");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("subTotal");
    QTest::addColumn<QString>("total");
    QTest::newRow("discount on the subtotal, tax on everything")
        << QStringList{"600", "400"} << "50" << "0" << "10" << "8" << "1000" << "1026";
    QTest::newRow("no lines") << QStringList{} << "20" << "5" << "0" << "10" << "0" << "27.5";
    QTest::newRow("no rounding") << QStringList{"0.1", "0.2"} << "0" << "0" << "0" << "0" << "0.3" << "0.3";
    QTest::newRow("empty discount and tax count as 0") << QStringList{"100"} << "" << "" << "" << "" << "100" << "100";
}

// Each line is built directly with weight 1 and cost 2 extensions, so the total weight must equal
// the line count and the total cost twice it; no line goes through insertLine.
void PricingTest::totals()
{
    QFETCH(QStringList, exts);
    QFETCH(QString, freight);
    QFETCH(QString, misc);
    QFETCH(QString, discount);
    QFETCH(QString, tax);
    QFETCH(QString, subTotal);
    QFETCH(QString, total);
    OrderDraft d = freshOrder();
    for (const QString& e : exts) {
        OrderLine l;
        l[Col::PriceExt] = e;
        l[Col::WeightExt] = QStringLiteral("1");
        l[Col::CostExt] = QStringLiteral("2");
        d.lines.push_back(l);
    }
    d.header.freight = freight;
    d.header.misc = misc;
    d.header.discountPercent = discount;
    d.header.taxPercent = tax;
    updateTotals(d);
    QCOMPARE(d.header.subTotal, subTotal);
    QCOMPARE(d.header.total, total);
    QCOMPARE(d.header.totalWeight, numberText(exts.size()));
    QCOMPARE(d.header.totalCost, numberText(2.0 * exts.size()));
}

// The order balance follows the total as lines change, without the payment box being left: the total less a
// payment that is empty or not above it; a payment the box would refuse leaves the balance as it was.
void PricingTest::balanceFollowsTotal_data()
{
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<int>("check");
    QTest::newRow("no payment") << "" << "1105" << int(PaymentCheck::Accepted);
    // The currency text reads as 105, leaving 1105 - 105 = 1000.
    QTest::newRow("part paid") << "$105.00" << "1000" << int(PaymentCheck::Accepted);
    QTest::newRow("paid in full") << "1105" << "0" << int(PaymentCheck::Accepted);
    // Refused payments leave the seeded balance of 7 in place rather than a recomputed one.
    QTest::newRow("more than the total") << "2000" << "7" << int(PaymentCheck::TooLarge);
    QTest::newRow("not a number") << "x1" << "7" << int(PaymentCheck::NotNumeric);
}

void PricingTest::balanceFollowsTotal()
{
    QFETCH(QString, payment);
    QFETCH(QString, balance);
    QFETCH(int, check);
    OrderDraft d = freshOrder();
    d.header.payment = payment;
    // The balance starts at 7 so the refused rows can show it untouched; the single 1105 line is
    // the only amount, giving a total of 1105.
    d.header.orderBalance = QStringLiteral("7");
    OrderLine l;
    l[Col::PriceExt] = QStringLiteral("1105");
    d.lines.push_back(l);
    updateTotals(d);
    QCOMPARE(d.header.orderBalance, balance);
    // applyPayment gives the same verdict the balance reflected: Accepted for the first three
    // rows, TooLarge or NotNumeric for the others.
    QCOMPARE(int(applyPayment(d.header)), check);
}
