/*
 * Stress-tests the application's order, purchasing, shipping and roll code by running several
 * workstations against one database at once, then checking that the stored figures still agree
 * with the documents. seedFixture must run first: it adds reference rows, purchase orders with
 * labelled rolls, and sales orders. runWorkstations then starts copies of this same executable,
 * recognised by isWorker and run by workerMain, which hold at a "go" file so they all start
 * together. Each worker runs a weighted random mix of operations, pausing between loading a
 * document and saving it, and prints its Tally as one JSON line that the parent parses and adds
 * up. check afterwards recomputes stock, shipped and received figures from the rows and lists
 * contradictions, and Findings::report formats them.
 */
#include "WorkstationMix.h"

#include "Db.h"
#include "MainMod.h"
#include "OrderCustomer.h"
#include "OrderDraft.h"
#include "OrderLines.h"
#include "OrderOpen.h"
#include "OrderPricing.h"
#include "OrderSave.h"
#include "OrderVoid.h"
#include "Prompter.h"
#include "PurchaseOrderChoice.h"
#include "PurchaseOrderDraft.h"
#include "PurchaseOrderLines.h"
#include "PurchaseOrderOpen.h"
#include "PurchaseOrderSave.h"
#include "PurchaseOrderStatus.h"
#include "Receiving.h"
#include "RollBrowser.h"
#include "RollMaintenance.h"
#include "RollMassUpdate.h"
#include "RollSplit.h"
#include "RollsFromPurchaseOrder.h"
#include "ShipScan.h"
#include "ShipmentDraft.h"
#include "ShipmentSave.h"
#include "ShipmentScans.h"
#include "ShipmentStart.h"
#include "Values.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace mix {

namespace {

// First argument that marks a process as a worker: runWorkstations passes it first and isWorker
// compares argv[1] with it.
const char* const kWorkerSwitch = "--mix-workstation";
// Line a worker prints once it has connected. The parent waits for it from every worker before it
// creates the go file.
const char* const kReady = "mix-workstation ready";
// Prefix of the stdout line that carries a worker's tally as JSON. The trailing space is part of
// the prefix, and the parent skips qstrlen of it before parsing.
const char* const kTallyTag = "mix-tally ";

// Names of the two locations. Workstation::location picks either with equal odds, and moves switch
// a document from one to the other.
const QString kMain = QStringLiteral("Main");
const QString kNorth = QStringLiteral("North");
// The only vendor. Every item is entered as this vendor's, so each purchase order may carry any of
// the items.
const QString kVendor = QStringLiteral("Northmill Textiles");
const QString kTerms = QStringLiteral("Net 30");
// Four items. Fixture and purchase order code indexes them with "% 4", so the count must stay
// four.
const QStringList kItems = {QStringLiteral("Twill"), QStringLiteral("Denim"), QStringLiteral("Poplin"),
                            QStringLiteral("Velvet")};
// Three customers. seedFixture picks them with "o % 3".
const QStringList kCustomers = {QStringLiteral("Harbor Upholstery"), QStringLiteral("Lakeside Drapery"),
                                QStringLiteral("Pine Interiors")};
// Status of voided orders and purchase orders. check leaves rows with it out of SpokenFor and
// OnOrder and looks at void orders apart.
const QString kVoid = QStringLiteral("Void");

// Kinds of operation, as the tally names them.
const QString kNewOrder = QStringLiteral("new order");
const QString kOrderChange = QStringLiteral("order change");
const QString kOrderMove = QStringLiteral("order location move");
const QString kOrderVoid = QStringLiteral("order void");
const QString kLineChange = QStringLiteral("order line removed or added");
const QString kShipment = QStringLiteral("shipment of scanned rolls");
const QString kReceipt = QStringLiteral("purchase order receipt");
const QString kPoChange = QStringLiteral("purchase order change");
const QString kNewPo = QStringLiteral("new purchase order");
const QString kSplit = QStringLiteral("roll split");
const QString kRollEdit = QStringLiteral("roll edit");
const QString kRollDelete = QStringLiteral("roll delete");
const QString kMassSku = QStringLiteral("change all selected SKU");
const QString kMassDelete = QStringLiteral("delete all selected");
const QString kPoVoid = QStringLiteral("purchase order void");
const QString kPoMove = QStringLiteral("purchase order location change");
const QString kUnreceive = QStringLiteral("UNRECEIVE Rolls");
const QString kRemeasuredReceipt = QStringLiteral("receipt of a roll re-measured after counting");

// Answers Yes to every question and keeps every message told, as a user clicking through would.
class ClickThroughPrompter : public Prompter {
public:
    // Keeps every message. refusedAsTold reports the last one, and run clears the list before each
    // operation so only that operation's messages count.
    void tell(const QString& text, const QString&, Icon) override { told << text; }
    // Every confirmation is answered Yes, so an operation is stopped only by a refusal, never by a
    // declined question.
    bool ask(const QString&, const QString&) override { return true; }
    QStringList told;
};

// Two-decimal text of a number, e.g. 55.28 gives "55.28" and 40 gives "40.00". Used for roll yards
// and for the figures in check's reports.
QString text2(double v)
{
    return QString::number(v, 'f', 2);
}

// ID of the item with this name, read as a single scalar.
int itemIdOf(const QString& name)
{
    return static_cast<int>(db::integer(db::scalar(QStringLiteral("SELECT ID FROM Item WHERE Name = ?"), {name})));
}

// First column of the query as numbers: each value is read as text, and a value
// QString::toLongLong cannot parse becomes 0.
QList<qint64> ids(const QString& sql, std::initializer_list<QVariant> values = {})
{
    QList<qint64> out;
    for (const QString& s : db::column(sql, values))
        out << s.toLongLong();
    return out;
}

// ---- the fixture ---------------------------------------------------------------------------------------

void addReferenceRows()
{
    // All reference rows go in under this one transaction, committed after the last insert.
    db::Transaction tx;
    // The term is inserted outright. The ship method is inserted only when no row of that name
    // exists yet.
    db::execute(QStringLiteral("INSERT INTO Term (Name, DueDays, DiscountDays, Discount) VALUES (?, 30, 10, 2)"), {kTerms});
    db::execute(QStringLiteral("INSERT INTO ShipMethod (Name) SELECT 'UPS Ground' WHERE NOT EXISTS "
                               "(SELECT 1 FROM ShipMethod WHERE Name = 'UPS Ground')"));
    // Both locations get the same address and are active.
    for (const QString& location : {kMain, kNorth})
        db::execute(QStringLiteral("INSERT INTO Location (Name, Address1, City, State, Zip, InActive) "
                                   "VALUES (?, '1 Dock Street', 'Charlotte', 'NC', '28202', 0)"),
                    {location});
    // Each customer is its own ship-to and bill-to name, on the given terms, with a credit limit
    // of one million.
    for (const QString& customer : kCustomers)
        db::execute(QStringLiteral("INSERT INTO Customer (Name, Inactive, RetainItemPrice, Terms, ShipTo, ShipAddress1, "
                                   "ShipCity, ShipState, ShipZip, BillTo, BillAddress1, BillCity, BillState, BillZip, "
                                   "CreditLimit) VALUES (?, 0, 0, ?, ?, '77 Mill Lane', 'Wilmington', 'NC', '28401', ?, "
                                   "'5 Harbor Way', 'Wilmington', 'NC', '28401', 1000000)"),
                    {customer, kTerms, customer, customer});
    db::execute(QStringLiteral("INSERT INTO Vendor (Name, Address1, City, State, Zip, Phone) "
                               "VALUES (?, '12 Mill Road', 'Greenville', 'SC', '29601', '(864) 555-0101')"),
                {kVendor});
    // Every item has the same prices, weight and 60 yards per roll. Its vendor part number is
    // "VP-" plus its name and its description its name plus " 60in".
    for (const QString& item : kItems)
        db::execute(QStringLiteral("INSERT INTO Item (Name, Category, Vendor, VendorPartNumber, Description, Inactive, "
                                   "NonRoll, NonInventory, Discontinued, WarehousePrice, LandedCost, FOBPrice, FactoryCost, "
                                   "Weight, YardsPerRoll) VALUES (?, 'Fabric', ?, ?, ?, 0, 0, 0, 0, 6.5, 3.25, 5, 2.5, 0.5, 60)"),
                    {item, kVendor, QStringLiteral("VP-") + item, item + QStringLiteral(" 60in")});
    tx.commit();
}

// A new order at the location, as the entry window holds it before the save.
orders::OrderDraft enterOrder(const QString& customer, const QString& location, const QList<QPair<QString, int>>& lines)
{
    // The customer is chosen first and the header fields are set after it, so the draft carries
    // these values whatever chooseCustomer left in them.
    orders::OrderDraft d = orders::newOrder();
    orders::chooseCustomer(d, customer);
    d.header.location = location;
    d.header.salesType = QStringLiteral("Regular");
    d.header.freightTerms = QStringLiteral("Prepay");
    d.header.freight = QStringLiteral("0");
    // Each line goes through the entry fields in the window's order: choose the item, type the
    // quantity, let quantityChanged react, insert. Whether insertLine accepted the line is not
    // looked at here.
    for (const auto& [item, qty] : lines) {
        orders::chooseItem(d, item, true);
        d.entry.qty = QString::number(qty);
        orders::quantityChanged(d.entry);
        orders::insertLine(d);
    }
    return d;
}

// A new purchase order of the vendor's items at the location, as its window holds it before the save.
purchasing::PurchaseOrderDraft enterPurchaseOrder(const QString& location, const QList<QPair<QString, int>>& lines)
{
    // The vendor is set before resetForVendor, dated today, and the location is chosen afterwards.
    // chooseLocation's answer is not looked at here.
    purchasing::PurchaseOrderDraft d;
    d.header.vendor = kVendor;
    purchasing::resetForVendor(d, QDate::currentDate());
    purchasing::chooseLocation(d, location);
    // Lines are entered like the sales order lines in enterOrder: item, quantity text,
    // quantityChanged, insertLine.
    for (const auto& [item, qty] : lines) {
        purchasing::chooseItem(d.entry, item);
        d.entry.qty = QString::number(qty);
        purchasing::quantityChanged(d.entry);
        purchasing::insertLine(d);
    }
    return d;
}

// Labels `yards.size()` rolls of line `line` of purchase order `po` under the receiver number.
void labelRolls(qint64 po, int line, const QString& receiver, const QList<double>& yards)
{
    // Line details are looked up by PO and line number as text. With no such line, nothing is
    // labelled.
    const std::optional<rolls::PoLineInfo> info = rolls::RollsFromPurchaseOrder::loadLine(QString::number(po),
                                                                                          QString::number(line));
    if (!info)
        return;
    // Rolls of equal yards next to each other are labelled by one "Create Multiple Rolls", in one transaction.
    for (qsizetype i = 0; i < yards.size();) {
        const double y = yards[i];
        int count = 0;
        while (i < yards.size() && yards[i] == y) {
            ++count;
            ++i;
        }
        rolls::RollRequest r;
        r.po = info->po;
        r.line = info->line;
        r.itemId = info->itemId;
        r.itemName = info->itemName;
        // No description on the mix's rolls: a roll moved to another item by "Change All Selected SKU" keeps its
        // description, and the scan station books a roll whose item is on no line of the order under the line
        // whose item carries its description. Shipped there, it would take the yards off that line's item
        // while its own item's roll leaves: figures only "Rebuild Inventory Numbers" puts right again, which
        // this check would report. Matched by item alone, every roll ships under a line of its own item.
        r.description = QString();
        // Category, part number, weight and cost all come from the loaded line. Only the yards and
        // the receiver number come from the caller.
        r.category = info->category;
        r.vendorPartNumber = info->vendorPartNumber;
        r.weight = info->weight;
        r.cost = info->cost;
        r.receiverNumber = receiver;
        // Each roll's yards go in as two-decimal text.
        r.qtyThisRoll = text2(y);
        rolls::RollsFromPurchaseOrder::create(r, count);
    }
}

// Stops seeding with a runtime_error naming what failed, for example the save outcome text of a
// refused purchase order.
void failUnless(bool ok, const QString& what)
{
    if (!ok)
        throw std::runtime_error(("the fixture could not be made: " + what).toStdString());
}

} // namespace

// Must run before the workstations. It acts as an Admin user named "fixture", with a prompter that
// answers Yes to everything.
void seedFixture()
{
    gUserName = QStringLiteral("fixture");
    gUserType = QStringLiteral("Admin");
    ClickThroughPrompter prompter;
    setPrompter(&prompter);
    addReferenceRows();
    // Purchase orders: two at each location, each line with rolls under two receiver numbers, the first received.
    for (int p = 0; p < 4; ++p) {
        const QString location = p % 2 == 0 ? kMain : kNorth;
        const purchasing::SaveResult saved = purchasing::savePurchaseOrder(
            enterPurchaseOrder(location, {{kItems[p % 4], 600}, {kItems[(p + 1) % 4], 600}}));
        failUnless(saved.outcome.ok, saved.outcome.text);
        for (int line = 1; line <= 2; ++line)
            for (int r = 1; r <= 2; ++r)
                labelRolls(saved.po, line, QStringLiteral("RX%1-%2").arg(saved.po).arg(r),
                           {40.0 + 5 * line + r, 55.28, 61.5 + p});
        // Reopened after labelling so the draft sees the new rolls. Only receiver RX<po>-1 is
        // counted and received, which leaves RX<po>-2 waiting for the workstations' receipts.
        purchasing::PurchaseOrderDraft d = purchasing::openPurchaseOrder(saved.po, false, QDate::currentDate());
        d.rolls.receiverNumber = QStringLiteral("RX%1-1").arg(saved.po);
        failUnless(purchasing::receiveRolls(d), QStringLiteral("receiving"));
        const purchasing::SaveResult received = purchasing::savePurchaseOrder(d);
        failUnless(received.outcome.ok, received.outcome.text);
    }
    // Sales orders of every customer at both locations.
    for (int o = 0; o < 6; ++o) {
        const orders::SaveResult saved = orders::saveOrder(
            enterOrder(kCustomers[o % 3], o % 2 == 0 ? kMain : kNorth, {{kItems[o % 4], 150 + 20 * o}, {kItems[(o + 2) % 4], 120}}));
        failUnless(saved.outcome.ok, saved.outcome.text);
    }
    // Leaves no prompter installed, after a fixture made without any exception.
    setPrompter(nullptr);
}

// ---- the tally -----------------------------------------------------------------------------------------

int Tally::operations() const
{
    // Total attempts over all kinds. For a tally made by Workstation::run, each attempt ends as
    // exactly one of saved, skipped, refused or failed.
    int n = 0;
    for (const KindTally& k : kinds)
        n += k.attempts;
    return n;
}

int Tally::saves() const
{
    // Total saves over all kinds.
    int n = 0;
    for (const KindTally& k : kinds)
        n += k.saves;
    return n;
}

int Tally::refusals() const
{
    // Every refusal counted, over all kinds and all refusal texts.
    int n = 0;
    for (const KindTally& k : kinds)
        for (int c : k.refusals)
            n += c;
    return n;
}

int Tally::failures() const
{
    // Number of failure messages over all kinds. Each failed attempt adds one message.
    int n = 0;
    for (const KindTally& k : kinds)
        n += static_cast<int>(k.failures.size());
    return n;
}

// Merges another tally kind by kind. kinds[key] creates a kind this tally lacks, counts add up,
// refusal counts add up per text, and failure messages are appended in order.
void Tally::add(const Tally& other)
{
    for (auto it = other.kinds.begin(); it != other.kinds.end(); ++it) {
        KindTally& k = kinds[it.key()];
        k.attempts += it->attempts;
        k.saves += it->saves;
        k.skipped += it->skipped;
        for (auto r = it->refusals.begin(); r != it->refusals.end(); ++r)
            k.refusals[r.key()] += r.value();
        k.failures += it->failures;
    }
}

QJsonObject Tally::toJson() const
{
    // One JSON member per kind: {"attempts", "saves", "skipped", "refusals": {text: count},
    // "failures": [texts]}. fromJson reads the same shape back.
    QJsonObject o;
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        QJsonObject k;
        k[QStringLiteral("attempts")] = it->attempts;
        k[QStringLiteral("saves")] = it->saves;
        k[QStringLiteral("skipped")] = it->skipped;
        QJsonObject refusals;
        for (auto r = it->refusals.begin(); r != it->refusals.end(); ++r)
            refusals[r.key()] = r.value();
        k[QStringLiteral("refusals")] = refusals;
        k[QStringLiteral("failures")] = QJsonArray::fromStringList(it->failures);
        o[it.key()] = k;
    }
    return o;
}

Tally Tally::fromJson(const QJsonObject& o)
{
    // Inverse of toJson. A missing field reads as 0 or as empty, as QJsonValue conversions give,
    // so a malformed line yields an empty or partial tally instead of an error.
    Tally t;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QJsonObject k = it.value().toObject();
        KindTally& kind = t.kinds[it.key()];
        kind.attempts = k[QStringLiteral("attempts")].toInt();
        kind.saves = k[QStringLiteral("saves")].toInt();
        kind.skipped = k[QStringLiteral("skipped")].toInt();
        const QJsonObject refusals = k[QStringLiteral("refusals")].toObject();
        for (auto r = refusals.begin(); r != refusals.end(); ++r)
            kind.refusals[r.key()] = r.value().toInt();
        for (const QJsonValue& f : k[QStringLiteral("failures")].toArray())
            kind.failures << f.toString();
    }
    return t;
}

QString Tally::report() const
{
    // Header line with the four totals. Skipped attempts appear only in the per-kind lines below.
    QString out = QStringLiteral("%1 operations, %2 saves, %3 refusals, %4 failures\n")
                      .arg(operations())
                      .arg(saves())
                      .arg(refusals())
                      .arg(failures());
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        // Refusals of this kind summed over their texts, to match the header's way of counting.
        int refused = 0;
        for (int c : it->refusals)
            refused += c;
        out += QStringLiteral("  %1: %2 tried, %3 saved, %4 refused, %5 failed, %6 with nothing to work on\n")
                   .arg(it.key())
                   .arg(it->attempts)
                   .arg(it->saves)
                   .arg(refused)
                   .arg(it->failures.size())
                   .arg(it->skipped);
        // One line per distinct refusal text, already stripped of numbers by withoutNumbers, e.g.
        // "refused 3x: order # is void".
        for (auto r = it->refusals.begin(); r != it->refusals.end(); ++r)
            out += QStringLiteral("      refused %1x: %2\n").arg(r.value()).arg(r.key());
        for (const QString& f : it->failures)
            out += QStringLiteral("      FAILED: %1\n").arg(f);
    }
    return out;
}

// ---- one workstation ------------------------------------------------------------------------------------

namespace {

// How one operation ended.
struct Result {
    // Defaults to Skipped, which is also what a default-made Result in run holds until the
    // operation returns.
    enum class Kind { Saved, Refused, Failed, Skipped } kind = Kind::Skipped;
    QString text;
    // Factories for the common endings. Failed results are built directly where the mix finds a
    // wrong outcome, or in run from exceptions.
    static Result saved() { return {Kind::Saved, {}}; }
    static Result skipped() { return {Kind::Skipped, {}}; }
    static Result refused(const QString& text) { return {Kind::Refused, text}; }
};

class Workstation {
public:
    // The random engine is seeded with seed * 7919 + index in unsigned arithmetic, so workers
    // given the same seed still draw different streams: seed 1 gives 7920 for workstation 1 and
    // 7921 for workstation 2.
    Workstation(int index, const Settings& s)
        : index_(index), settings_(s), random_(s.seed * 7919u + static_cast<quint32>(index))
    {
    }

    Tally run()
    {
        // The prompter is installed for the whole run and removed after the last operation.
        setPrompter(&prompter_);
        struct Choice {
            QString kind;
            int weight;
            Result (Workstation::*op)();
        };
        // Each kind has a weight. The weights add up to 124, so a shipment, at 24, is about one
        // operation in five.
        const std::vector<Choice> choices = {
            {kNewOrder, 10, &Workstation::newOrder},      {kOrderChange, 14, &Workstation::changeOrder},
            {kOrderMove, 5, &Workstation::moveOrder},     {kOrderVoid, 5, &Workstation::voidOrder},
            {kLineChange, 8, &Workstation::removeOrAddLine},
            {kShipment, 24, &Workstation::ship},          {kReceipt, 12, &Workstation::receive},
            {kPoChange, 5, &Workstation::changePurchaseOrder}, {kNewPo, 5, &Workstation::newPurchaseOrder},
            {kSplit, 8, &Workstation::split},             {kRollEdit, 7, &Workstation::editRoll},
            {kRollDelete, 5, &Workstation::deleteRoll},   {kMassSku, 3, &Workstation::changeListedRollsItem},
            {kMassDelete, 2, &Workstation::deleteListedRolls},
            {kPoVoid, 2, &Workstation::voidPurchaseOrder},  {kPoMove, 3, &Workstation::movePurchaseOrder},
            {kUnreceive, 4, &Workstation::unreceive},      {kRemeasuredReceipt, 2, &Workstation::receiveRemeasured},
        };
        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        for (int n = 0; n < settings_.operations; ++n) {
            // Weighted pick: a number in 0..123 is walked down the list, taking off each weight
            // until it falls below one. Pick 30 passes new order (10 → 20), order change (14 → 6)
            // and order move (5 → 1), then lands on order void.
            int pick = uniform(0, total - 1);
            const Choice* chosen = &choices.front();
            for (const Choice& c : choices) {
                if (pick < c.weight) {
                    chosen = &c;
                    break;
                }
                pick -= c.weight;
            }
            // The kind's entry is created and its attempt counted before the operation runs, so an
            // operation that throws still counts as tried.
            KindTally& k = tally_.kinds[chosen->kind];
            ++k.attempts;
            prompter_.told.clear();
            Result r;
            // Refused is caught before the std::exception handler, so a refusal raised as an
            // exception is tallied as a refusal, not as a failure. Exceptions of any other type
            // leave run.
            try {
                r = (this->*chosen->op)();
            } catch (const Refused& refused) {
                r = {Result::Kind::Refused, refused.outcome().text};
            } catch (const db::DbError& e) {
                r = {Result::Kind::Failed, e.message()};
            } catch (const std::exception& e) {
                r = {Result::Kind::Failed, QString::fromLocal8Bit(e.what())};
            }
            switch (r.kind) {
            case Result::Kind::Saved: ++k.saves; break;
            case Result::Kind::Skipped: ++k.skipped; break;
            // Refusal texts are grouped with their numbers masked, so refusals naming different
            // orders or yards count under one text.
            case Result::Kind::Refused: ++k.refusals[withoutNumbers(r.text)]; break;
            case Result::Kind::Failed: k.failures << r.text; break;
            }
        }
        setPrompter(nullptr);
        return tally_;
    }

private:
    // Inclusive at both ends. A fresh distribution draws from the one engine each time, so the
    // sequence depends only on the seed and the order of calls.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <class T>
    T pickFrom(const QList<T>& list) { return list.at(uniform(0, static_cast<int>(list.size()) - 1)); }

    // The moment between loading a document and saving it, when the other workstations go on.
    void pause()
    {
        // Sleeps 0..pauseMs milliseconds between loading and saving, the gap in which other
        // workstations change the same rows. With pauseMs at 0 there is no sleep.
        if (settings_.pauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(uniform(0, settings_.pauseMs)));
    }

    // A refusal told through the prompter (the rule's answer alone says only "kept").
    Result refusedAsTold(const QString& otherwise) const
    {
        // Uses the last message told during this operation, since run cleared the list before it
        // began; otherwise the caller's text.
        return Result::refused(prompter_.told.isEmpty() ? otherwise : prompter_.told.last());
    }

    static QString withoutNumbers(QString text)
    {
        // Compiled once. It masks each integer or decimal, so "roll 123 has 55.28 yards" becomes
        // "roll # has # yards"; simplified then trims the text and collapses its whitespace.
        static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
        return text.replace(number, QStringLiteral("#")).simplified();
    }

    QString location() { return uniform(0, 1) == 0 ? kMain : kNorth; }

    // An order the clerk could open for change.
    std::optional<qint64> openOrderId(bool notShipped)
    {
        // With notShipped true, only fully open orders; otherwise partially shipped ones too.
        // Picked at random from the ID-ordered list, so a seed repeats its choices against the
        // same rows.
        const QList<qint64> orders = notShipped
            ? ids(QStringLiteral("SELECT ID FROM Orders WHERE Status = 'Open' ORDER BY ID"))
            : ids(QStringLiteral("SELECT ID FROM Orders WHERE Status IN ('Open', 'Partially Shipped') ORDER BY ID"));
        if (orders.isEmpty())
            return std::nullopt;
        return pickFrom(orders);
    }

    static Result orderSaved(const orders::SaveResult& r)
    {
        // A refused save keeps its outcome text as the refusal.
        return r.outcome.ok ? Result::saved() : Result::refused(r.outcome.text);
    }

    Result newOrder()
    {
        // 1 to 3 lines of random items, which may repeat, each of 20 to 300 yards in steps of 10.
        QList<QPair<QString, int>> lines;
        const int count = uniform(1, 3);
        for (int i = 0; i < count; ++i)
            lines << qMakePair(pickFrom(kItems), uniform(2, 30) * 10);
        const orders::OrderDraft d = enterOrder(pickFrom(kCustomers), location(), lines);
        pause();
        return orderSaved(orders::saveOrder(d));
    }

    // An order with lines, open and not shipped in full, as its window opens it for change.
    std::optional<orders::OrderDraft> orderToChange()
    {
        // Returns nothing for a read-only draft or one without lines, and the callers then count
        // the operation as skipped.
        const std::optional<qint64> id = openOrderId(false);
        if (!id)
            return std::nullopt;
        orders::OrderDraft d = orders::openOrder(*id, false);
        if (d.readOnly || d.lines.empty())
            return std::nullopt;
        return d;
    }

    Result changeOrder()
    {
        std::optional<orders::OrderDraft> opened = orderToChange();
        if (!opened)
            return Result::skipped();
        orders::OrderDraft& d = *opened;
        // A random line is selected, its quantity edited in the entry, and the entry inserted
        // again, the path the window takes to change a line.
        const int index = uniform(0, static_cast<int>(d.lines.size()) - 1);
        orders::selectLine(d, index);
        const double shipped = d.lines[static_cast<size_t>(index)].number(orders::Col::Shipped);
        const double qty = d.lines[static_cast<size_t>(index)].number(orders::Col::Qty);
        // New quantity is the old plus -100..150 in steps of 10, but never below the shipped yards
        // rounded up. With 150 ordered and 62.5 shipped, -100 gives max(63, 50) = 63; with nothing
        // shipped and 20 ordered it gives max(0, -80) = 0.
        d.entry.qty = orders::numberText(std::max(std::ceil(shipped), qty + uniform(-10, 15) * 10));
        orders::quantityChanged(d.entry);
        orders::insertLine(d);
        pause();
        return orderSaved(orders::saveOrder(d));
    }

    // A line removed (while nothing of the order has shipped; the lines below it take new numbers), or a line
    // added, while shipments of the order may be on other workstations' screens.
    Result removeOrAddLine()
    {
        std::optional<orders::OrderDraft> opened = orderToChange();
        if (!opened)
            return Result::skipped();
        orders::OrderDraft& d = *opened;
        // A removal is tried two times in three, and only while nothing has shipped and more than
        // one line is left; otherwise a line is added.
        if (!d.shippedLock && d.lines.size() > 1 && uniform(0, 2) != 0) {
            const int index = uniform(0, static_cast<int>(d.lines.size()) - 1);
            orders::selectLine(d, index);
            // A removal the draft refuses ends the operation with the message it told.
            if (!orders::removeLine(d, index))
                return refusedAsTold(QStringLiteral("line not removed"));
        } else {
            orders::chooseItem(d, pickFrom(kItems), true);
            d.entry.qty = QString::number(uniform(2, 20) * 10);
            orders::quantityChanged(d.entry);
            // An added line the draft refuses likewise ends the operation with the message told.
            if (!orders::insertLine(d))
                return refusedAsTold(QStringLiteral("line not added"));
        }
        pause();
        return orderSaved(orders::saveOrder(d));
    }

    Result moveOrder()
    {
        const std::optional<qint64> id = openOrderId(false);
        if (!id)
            return Result::skipped();
        orders::OrderDraft d = orders::openOrder(*id, false);
        if (d.readOnly || d.shippedLock)
            return Result::skipped(); // the window locks the location once anything has shipped
        // The location is switched to the other one.
        d.header.location = d.header.location == kMain ? kNorth : kMain;
        pause();
        return orderSaved(orders::saveOrder(d));
    }

    Result voidOrder()
    {
        // Three times in four only fully open orders are chosen; otherwise partially shipped ones
        // too, whose void may be refused.
        const std::optional<qint64> id = openOrderId(uniform(0, 3) != 0);
        if (!id)
            return Result::skipped();
        const orders::OrderDraft d = orders::openOrder(*id, false);
        pause();
        // CloseWindow is the voided ending. Any other answer counts as a refusal with what was
        // told.
        if (orders::voidOrder(d) == orders::VoidResult::CloseWindow)
            return Result::saved();
        return refusedAsTold(QStringLiteral("(kept without a message)"));
    }

    // Scans one or two rolls of an open line's item at the order's location at the scan station, then
    // ships the order's scans from shipment entry.
    Result ship()
    {
        const std::optional<qint64> order = openOrderId(false);
        if (!order)
            return Result::skipped();
        // Rolls must be at the order's own location, so the location is read from the order row.
        const QString at = db::text(db::scalar(QStringLiteral("SELECT Location FROM Orders WHERE ID = ?"), {*order}));
        // Only items of lines still short of their quantity, in line order, are candidates.
        const QList<qint64> items = ids(QStringLiteral("SELECT Item FROM OrderItems WHERE OrderID = ? "
                                                       "AND Quantity - Shipped > 0 ORDER BY ItemNumber"),
                                        {*order});
        if (items.isEmpty())
            return Result::skipped();
        // Rolls of one such item on the shelf at that location, left out if they already have an
        // active scan on some shipment.
        const QList<qint64> rolls = ids(QStringLiteral("SELECT ID FROM RollSN WHERE ItemID = ? AND Location = ? "
                                                       "AND Received = 1 AND Shipped = 0 AND Deleted = 0 "
                                                       "AND NOT EXISTS (SELECT 1 FROM BCScanShipment s "
                                                       "WHERE s.SN = RollSN.ID AND s.Deleted = 0) ORDER BY ID"),
                                        {pickFrom(items), at});
        if (rolls.isEmpty())
            return Result::skipped();
        shipping::ScanStation station;
        // The order is scanned first, as "PT<id>", then each roll as "SN<id>".
        station.scan(QStringLiteral("PT%1").arg(*order));
        // One or two scans, no more than the rolls found. The same roll may be picked twice.
        const int count = std::min<int>(uniform(1, 2), static_cast<int>(rolls.size()));
        QString scanRefusal;
        int booked = 0;
        for (int i = 0; i < count; ++i) {
            const shipping::ScanOutcome o = station.scan(QStringLiteral("SN%1").arg(pickFrom(rolls)));
            // Only booked scans count. scanRefusal keeps the last refused scan's text for the
            // report.
            if (o.kind == shipping::ScanOutcome::Kind::Booked)
                ++booked;
            else if (o.kind == shipping::ScanOutcome::Kind::Refused)
                scanRefusal = o.text;
        }
        // With nothing booked the shipment is not entered; the refusal names the scan station's
        // reason when it gave one.
        if (booked == 0)
            return Result::refused(QStringLiteral("scan: ") + (scanRefusal.isEmpty() ? QStringLiteral("nothing booked") : scanRefusal));
        pause(); // the rolls wait on the dock until shipment entry loads them
        shipping::ShipmentDraft d;
        shipping::OrderChoice choice;
        QString customer;
        // The draft is filled as shipment entry does: the order's choice text and customer, a
        // cleared shipment, today's ship date, the order's lines, then the scans booked for it.
        shipping::orderChoice(*order, &choice, &customer);
        shipping::clearShipment(d);
        d.header.customer = customer;
        d.header.orderText = choice.text;
        d.header.orderId = QString::number(*order);
        d.header.shipDate = QDate::currentDate();
        shipping::fillOrder(d, *order);
        // Loading the scans may be refused, e.g. when another workstation shipped or cleared them
        // during the pause.
        if (const Outcome loaded = shipping::loadScans(d); !loaded.ok)
            return Result::refused(loaded.text);
        pause();
        const shipping::SaveResult saved = shipping::saveShipment(d);
        if (saved.outcome.ok)
            return Result::saved();
        // The failed shipment's scans are cleared, so those rolls can be scanned again by later
        // operations.
        shipping::clearScans(*order); // the clerk clears what could not ship
        return Result::refused(saved.outcome.text);
    }

    static Result purchaseOrderSaved(const purchasing::SaveResult& r)
    {
        // As orderSaved, for purchase order saves.
        return r.outcome.ok ? Result::saved() : Result::refused(r.outcome.text);
    }

    // Opens a purchase order with rolls labelled and not yet received into `d` and counts one of its receiver
    // numbers with "Receive Rolls"; how the operation ends when there is nothing to count.
    std::optional<Result> countReceiver(purchasing::PurchaseOrderDraft& d)
    {
        // Purchase orders that still have labelled rolls with a receiver number waiting to be
        // received.
        const QList<qint64> pos = ids(QStringLiteral("SELECT DISTINCT POID FROM RollSN WHERE Received = 0 AND Deleted = 0 "
                                                     "AND ReceiverNumber IS NOT NULL ORDER BY POID"));
        if (pos.isEmpty())
            return Result::skipped();
        d = purchasing::openPurchaseOrder(pickFrom(pos), false, QDate::currentDate());
        // A read-only draft, or one whose unreceived receiver numbers are already gone, is
        // skipped.
        if (d.readOnly || d.rolls.unreceivedNumbers.isEmpty())
            return Result::skipped();
        d.rolls.receiverNumber = pickFrom(d.rolls.unreceivedNumbers);
        // receiveRolls counts the chosen receiver's rolls into the draft; a refusal reports what
        // it told. A nullopt answer means the draft is counted and ready to save.
        if (!purchasing::receiveRolls(d))
            return refusedAsTold(QStringLiteral("nothing to receive"));
        return std::nullopt;
    }

    Result receive()
    {
        purchasing::PurchaseOrderDraft d;
        // Any Result from countReceiver ends the operation as it is; otherwise the counted draft
        // is saved after the pause.
        if (const std::optional<Result> nothing = countReceiver(d))
            return *nothing;
        pause();
        return purchaseOrderSaved(purchasing::savePurchaseOrder(d));
    }

    // An open purchase order, either one with rolls received on it or one without.
    std::optional<qint64> openPurchaseOrderId(bool withReceivedRolls)
    {
        // Condition pasted into the query, negated when withReceivedRolls is false: e.g. "... AND
        // NOT EXISTS (SELECT 1 FROM RollSN ...)" picks orders with no roll received.
        const QString received = QStringLiteral("EXISTS (SELECT 1 FROM RollSN WHERE RollSN.POID = PurchaseOrder.PO "
                                                "AND RollSN.Received = 1)");
        const QList<qint64> pos = ids(QStringLiteral("SELECT PO FROM PurchaseOrder WHERE Status = 'Open' AND %1%2 ORDER BY PO")
                                          .arg(withReceivedRolls ? QString() : QStringLiteral("NOT "), received));
        if (pos.isEmpty())
            return std::nullopt;
        return pickFrom(pos);
    }

    // "Void PO" on an order with rolls received (refused: they are taken back first) or without (voided).
    Result voidPurchaseOrder()
    {
        // Even odds of an order with received rolls or one without.
        const std::optional<qint64> po = openPurchaseOrderId(uniform(0, 1) == 0);
        if (!po)
            return Result::skipped();
        purchasing::PurchaseOrderDraft d = purchasing::openPurchaseOrder(*po, false, QDate::currentDate());
        // Any void step other than Save, as well as a read-only draft, ends the operation as
        // skipped, so it shows under "with nothing to work on".
        if (d.readOnly || purchasing::voidPurchaseOrder(d) != purchasing::VoidStep::Save)
            return Result::skipped();
        pause();
        return purchaseOrderSaved(purchasing::savePurchaseOrder(d));
    }

    // Another ship-to location: refused while rolls are received on the order, its labelled rolls follow it
    // otherwise.
    Result movePurchaseOrder()
    {
        // One time in three an order with received rolls, on which the location change is expected
        // to be refused.
        const std::optional<qint64> po = openPurchaseOrderId(uniform(0, 2) == 0);
        if (!po)
            return Result::skipped();
        purchasing::PurchaseOrderDraft d = purchasing::openPurchaseOrder(*po, false, QDate::currentDate());
        if (d.readOnly)
            return Result::skipped();
        // chooseLocation answers false when it keeps the location, and the message it told becomes
        // the refusal.
        if (!purchasing::chooseLocation(d, d.header.location == kMain ? kNorth : kMain))
            return refusedAsTold(QStringLiteral("location kept"));
        pause();
        return purchaseOrderSaved(purchasing::savePurchaseOrder(d));
    }

    // "UNRECEIVE Rolls" on a receiver number whose rolls were received, some of them shipped, split, moved or
    // deleted since: only those still on hand at the order's location are taken back.
    Result unreceive()
    {
        // Purchase orders with any received roll under a receiver number, whether or not those
        // rolls are still on hand.
        const QList<qint64> pos = ids(QStringLiteral("SELECT DISTINCT POID FROM RollSN WHERE Received = 1 "
                                                     "AND ReceiverNumber IS NOT NULL ORDER BY POID"));
        if (pos.isEmpty())
            return Result::skipped();
        purchasing::PurchaseOrderDraft d = purchasing::openPurchaseOrder(pickFrom(pos), false, QDate::currentDate());
        if (d.readOnly || d.rolls.receivedNumbers.isEmpty())
            return Result::skipped();
        // The receiver to take back goes in receiverNumber2, apart from the receiverNumber used
        // for receiving.
        d.rolls.receiverNumber2 = pickFrom(d.rolls.receivedNumbers);
        // The operation counts as refused when unreceiveRolls declines, or when it takes back no
        // roll because none is still on hand.
        if (!purchasing::unreceiveRolls(d) || d.rolls.uncounted.isEmpty())
            return refusedAsTold(QStringLiteral("nothing to take back"));
        pause();
        return purchaseOrderSaved(purchasing::savePurchaseOrder(d));
    }

    // "Receive Rolls", then one of the counted rolls is measured again in the roll navigator before the save:
    // the save must refuse rather than receive the roll at its counted yards.
    Result receiveRemeasured()
    {
        purchasing::PurchaseOrderDraft d;
        if (const std::optional<Result> nothing = countReceiver(d))
            return *nothing;
        // countReceiver may succeed with no roll counted; then there is nothing to re-measure.
        if (d.rolls.counted.isEmpty())
            return refusedAsTold(QStringLiteral("nothing to receive"));
        std::optional<rolls::RollFields> fields = rolls::RollMaintenance::load(pickFrom(d.rolls.counted).id);
        if (!fields)
            return Result::skipped();
        // 0.1 to 3.0 yards are added to a counted roll, e.g. 55.28 + 1.7 gives "56.98", and the
        // roll is saved on its own before the purchase order.
        fields->yards = text2(db::number(fields->yards) + uniform(1, 30) / 10.0);
        rolls::RollMaintenance::save(*fields, 1, false);
        pause();
        const purchasing::SaveResult saved = purchasing::savePurchaseOrder(d);
        // Here a successful save is the wrong outcome and is tallied as a failure; the expected
        // refusal is tallied as a refusal.
        if (saved.outcome.ok)
            return {Result::Kind::Failed, QStringLiteral("a roll re-measured after counting was received at its counted yards")};
        return Result::refused(saved.outcome.text);
    }

    Result changePurchaseOrder()
    {
        // Any open purchase order, received rolls or not.
        const QList<qint64> pos = ids(QStringLiteral("SELECT PO FROM PurchaseOrder WHERE Status = 'Open' ORDER BY PO"));
        if (pos.isEmpty())
            return Result::skipped();
        purchasing::PurchaseOrderDraft d = purchasing::openPurchaseOrder(pickFrom(pos), false, QDate::currentDate());
        if (d.readOnly || d.lines.empty())
            return Result::skipped();
        const int index = uniform(0, static_cast<int>(d.lines.size()) - 1);
        purchasing::selectLine(d, index);
        // The selected line's quantity is raised by 20 to 100 yards and the entry inserted again.
        d.entry.qty = purchasing::numberText(d.lines[static_cast<size_t>(index)].number(purchasing::Col::Qty)
                                             + uniform(2, 10) * 10);
        purchasing::quantityChanged(d.entry);
        purchasing::insertLine(d);
        pause();
        return purchaseOrderSaved(purchasing::savePurchaseOrder(d));
    }

    Result newPurchaseOrder()
    {
        QList<QPair<QString, int>> lines;
        const int count = uniform(1, 2);
        for (int i = 0; i < count; ++i)
            lines << qMakePair(kItems[(uniform(0, 3) + i) % 4], uniform(20, 60) * 10);
        const purchasing::PurchaseOrderDraft d = enterPurchaseOrder(location(), lines);
        pause();
        const purchasing::SaveResult saved = purchasing::savePurchaseOrder(d);
        if (!saved.outcome.ok)
            return Result::refused(saved.outcome.text);
        // The delivery's labels, under a receiver number of this workstation's own, all of a line's rolls at
        // once: a receiver received while its rolls are still being labelled one by one is received by more
        // than one receipt, rightly, which the check below could not tell from a receiver received twice.
        for (int line = 1; line <= count; ++line) {
            // One yardage per line, 40.0 to 70.0 in tenths (553 gives 55.3), shared by its three
            // rolls so labelRolls makes them with one create call.
            const double yards = static_cast<double>(uniform(400, 700)) / 10;
            labelRolls(saved.po, line, QStringLiteral("W%1-%2-%3").arg(index_).arg(saved.po).arg(line), {yards, yards, yards});
        }
        // Counted as saved once the order is saved. The labelling result is not checked.
        return Result::saved();
    }

    // A roll on the shelf (received, not shipped, not deleted) of at least `yards`.
    std::optional<qint64> rollOnHand(double yards)
    {
        // Candidate rolls in ID order, with at least the given yards.
        const QList<qint64> rolls = ids(QStringLiteral("SELECT ID FROM RollSN WHERE Received = 1 AND Shipped = 0 "
                                                       "AND Deleted = 0 AND Yards >= ? ORDER BY ID"),
                                        {yards});
        if (rolls.isEmpty())
            return std::nullopt;
        return pickFrom(rolls);
    }

    Result split()
    {
        const std::optional<qint64> id = rollOnHand(20);
        if (!id)
            return Result::skipped();
        rolls::SplitRequest r;
        // The roll is scanned as "SN<id>", which fills r.roll; a refused scan ends the operation
        // with its text.
        if (const Outcome scanned = rolls::RollSplit::scan(QStringLiteral("SN%1").arg(*id), &r.roll); !scanned.ok)
            return Result::refused(scanned.text);
        // Cuts off 20% to 50%, rounded down to the hundredth. A 55.28-yard roll at 37% gives
        // floor(2045.36) / 100 = 20.45 yards, and RollSplit::remainder gives the yards the
        // existing roll keeps.
        const double cut = std::floor(r.roll.yards * uniform(20, 50)) / 100;
        r.new1.yards = text2(cut);
        r.existing.yards = text2(rolls::RollSplit::remainder(r.roll.yards, cut, 0));
        // Both pieces go to bin A1.
        r.existing.bin = r.new1.bin = QStringLiteral("A1");
        pause();
        QList<rolls::SplitLabel> labels;
        const Outcome saved = rolls::RollSplit::save(r, &labels);
        return saved.ok ? Result::saved() : Result::refused(saved.text);
    }

    Result editRoll()
    {
        const std::optional<qint64> id = rollOnHand(10);
        if (!id)
            return Result::skipped();
        std::optional<rolls::RollFields> fields = rolls::RollMaintenance::load(*id);
        if (!fields)
            return Result::skipped();
        // Re-measured on the shelf.
        fields->yards = text2(std::max(1.0, db::number(fields->yards) + uniform(-50, 50) / 10.0));
        // The maintenance window's own check runs first, and its refusal ends the operation before
        // the pause.
        if (const Outcome ok = rolls::RollMaintenance::check(*fields); !ok.ok)
            return Result::refused(ok.text);
        pause();
        rolls::RollMaintenance::save(*fields, 1, false);
        return Result::saved();
    }

    Result deleteRoll()
    {
        // Mostly rolls on the shelf, some still waiting to be received; each with the version it was listed at
        // (read apart, a roll shipped in between would be deleted as the shipped roll it had become).
        const QList<qint64> rolls = uniform(0, 2) == 0
            ? ids(QStringLiteral("SELECT ID FROM RollSN WHERE Received = 0 AND Deleted = 0 ORDER BY ID"))
            : ids(QStringLiteral("SELECT ID FROM RollSN WHERE Received = 1 AND Shipped = 0 AND Deleted = 0 ORDER BY ID"));
        if (rolls.isEmpty())
            return Result::skipped();
        const qint64 id = pickFrom(rolls);
        // Version read as the list would show it, and only while the roll is neither shipped nor
        // deleted. With no such row left the operation is skipped.
        const QVariant listed = db::scalar(QStringLiteral("SELECT RowVersion FROM RollSN WHERE ID = ? AND Shipped = 0 "
                                                          "AND Deleted = 0"),
                                           {id});
        if (db::isNull(listed))
            return Result::skipped();
        pause();
        // The delete passes the listed version; a false answer is tallied as the refusal "no such
        // roll".
        return rolls::RollMaintenance::remove(id, false, db::integer(listed)) ? Result::saved()
                                                                              : Result::refused(QStringLiteral("no such roll"));
    }

    // A few rolls of one item at one location, as the roll navigator lists them, of which the clerk selects
    // some on the shelf (received).
    QList<rolls::ListedRoll> listRolls()
    {
        rolls::RollSearch search;
        // A random item at a random location, as a search in the roll navigator.
        search.itemId = itemIdOf(pickFrom(kItems));
        search.location = location();
        QHash<qint64, qint64> versions;
        // rows fills versions with each listed roll's ID and version; only rolls found received
        // are kept.
        rolls::RollBrowser::rows(search, &versions);
        QList<qint64> found;
        for (const qint64 id : versions.keys())
            if (db::flag(db::scalar(QStringLiteral("SELECT Received FROM RollSN WHERE ID = ?"), {id})))
                found << id;
        // QHash key order is unspecified, so sorting first makes the random selection depend only
        // on the seed and the rows.
        std::sort(found.begin(), found.end());
        QList<rolls::ListedRoll> chosen;
        // Picks 1 to 3 distinct rolls, since takeAt removes each one picked; with none found the
        // list is empty.
        const int count = std::min<int>(uniform(1, 3), static_cast<int>(found.size()));
        for (int i = 0; i < count; ++i) {
            const qint64 id = found.takeAt(uniform(0, static_cast<int>(found.size()) - 1));
            chosen.push_back({id, versions.value(id)});
        }
        return chosen;
    }

    Result changeListedRollsItem()
    {
        const QList<rolls::ListedRoll> listed = listRolls();
        if (listed.isEmpty())
            return Result::skipped();
        // The new item may be the one the rolls already carry.
        const QString item = pickFrom(kItems);
        const int itemId = itemIdOf(item);
        pause();
        // Whatever "Don't Adjust Inventory" shows in the navigator: the change of item always moves the yards.
        rolls::RollMassUpdate::changeItem(listed, itemId, item);
        return Result::saved();
    }

    Result deleteListedRolls()
    {
        const QList<rolls::ListedRoll> listed = listRolls();
        if (listed.isEmpty())
            return Result::skipped();
        pause();
        rolls::RollMassUpdate::remove(listed, false);
        return Result::saved();
    }

    int index_;
    Settings settings_;
    std::mt19937 random_;
    ClickThroughPrompter prompter_;
    Tally tally_;
};

} // namespace

bool isWorker(int argc, char** argv)
{
    // True only when the first argument is exactly the worker switch.
    return argc > 1 && qstrcmp(argv[1], kWorkerSwitch) == 0;
}

// Arguments: the switch, the connection string, the workstation's number, the seed, the operations, the
// longest pause, the go file.
int workerMain(int argc, char** argv)
{
    // Needs all seven arguments after the program name; with fewer it exits with 1 before
    // connecting.
    if (argc < 8)
        return 1;
    const QString connect = QString::fromLocal8Bit(argv[2]);
    Settings s;
    const int index = QString::fromLocal8Bit(argv[3]).toInt();
    s.seed = QString::fromLocal8Bit(argv[4]).toUInt();
    s.operations = QString::fromLocal8Bit(argv[5]).toInt();
    s.pauseMs = QString::fromLocal8Bit(argv[6]).toInt();
    const QString go = QString::fromLocal8Bit(argv[7]);
    try {
        // A connection that fails is told on stderr, which the parent forwards, and the worker
        // exits with 1.
        db::open(db::parseConnectString(connect));
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "workstation %d could not connect: %s\n", index, qPrintable(e.message()));
        return 1;
    }
    // Each workstation works as its own Admin user, "ws1", "ws2" and so on.
    gUserName = QStringLiteral("ws%1").arg(index);
    gUserType = QStringLiteral("Admin");
    // Flushed at once, because stdout is a pipe to the parent, which reads the ready line while
    // the worker waits.
    std::printf("%s\n", kReady);
    std::fflush(stdout);
    // Waits for the go file in 5 ms steps for at most 6000 steps, about 30 seconds, and then runs
    // anyway.
    for (int i = 0; i < 6000 && !QFile::exists(go); ++i)
        QThread::msleep(5);
    const Tally t = Workstation(index, s).run();
    // The whole tally on one line after the tag, in compact JSON, so the parent can split the
    // output by lines.
    std::printf("%s%s\n", kTallyTag, QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    db::close();
    return 0;
}

Run runWorkstations(const QString& connect, const Settings& s)
{
    Run run;
    // The go file lives in a temporary directory that is removed when the function returns.
    QTemporaryDir dir;
    const QString go = dir.filePath(QStringLiteral("go"));
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < s.workers; ++i) {
        auto p = std::make_unique<QProcess>();
        // Workers' stderr goes to this process's stderr; only their stdout is read here.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Workstations are numbered from 1, and every worker gets the same seed and settings.
        p->start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kWorkerSwitch), connect, QString::number(i + 1), QString::number(s.seed),
                  QString::number(s.operations), QString::number(s.pauseMs), go});
        procs.push_back(std::move(p));
    }
    std::vector<QByteArray> out(procs.size());
    for (size_t i = 0; i < procs.size(); ++i) {
        QProcess* p = procs[i].get();
        // Up to 30 seconds per worker, one after another, to see the ready line. Lines before it
        // are kept in the worker's output.
        const QDeadlineTimer deadline(30000);
        bool ready = false;
        // Keeps reading while a line is waiting, data came within 100 ms, or the process still
        // runs; a worker that exits before getting ready ends the loop.
        while (!ready && !deadline.hasExpired() && (p->canReadLine() || p->waitForReadyRead(100) || p->state() != QProcess::NotRunning)) {
            while (p->canReadLine()) {
                const QByteArray line = p->readLine();
                if (line.trimmed() == kReady)
                    ready = true;
                else
                    out[i] += line;
            }
        }
        if (!ready)
            run.problems << QStringLiteral("workstation %1 did not start").arg(i + 1);
    }
    // Creating the empty go file releases every waiting worker at once. The clock starts only
    // then.
    QFile f(go);
    f.open(QIODevice::WriteOnly);
    f.close();
    QElapsedTimer clock;
    clock.start();
    // Generous: a hang shows as a problem instead of a test that never ends.
    const QDeadlineTimer deadline(std::max<qint64>(120000, qint64(s.workers) * s.operations * 150));
    for (size_t i = 0; i < procs.size(); ++i) {
        QProcess* p = procs[i].get();
        while (p->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            p->waitForFinished(100);
            // Output is drained while waiting, so a worker never blocks on a full pipe.
            out[i] += p->readAllStandardOutput();
        }
        if (p->state() != QProcess::NotRunning) {
            run.problems << QStringLiteral("workstation %1 did not end in time").arg(i + 1);
            // A worker still running at the deadline is killed and recorded as a problem.
            p->kill();
            p->waitForFinished(5000);
        }
    }
    run.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    for (size_t i = 0; i < procs.size(); ++i) {
        QProcess* p = procs[i].get();
        out[i] += p->readAllStandardOutput();
        // A killed or crashed worker, or one exiting with a code other than 0, is reported as a
        // problem, but any tally it printed still counts.
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            run.problems << QStringLiteral("workstation %1 ended with %2").arg(i + 1).arg(p->exitCode());
        bool found = false;
        for (const QByteArray& line : out[i].split('\n')) {
            if (!line.startsWith(kTallyTag))
                continue;
            // Every tagged line is parsed and added to the run's tally.
            run.tally.add(Tally::fromJson(QJsonDocument::fromJson(line.mid(qstrlen(kTallyTag))).object()));
            found = true;
        }
        if (!found)
            run.problems << QStringLiteral("workstation %1 told no tally").arg(i + 1);
    }
    return run;
}

Settings settingsFromEnvironment(Settings s)
{
    // A variable overrides the setting only when it parses as an integer above 0; otherwise the
    // fallback stands.
    const auto number = [](const char* name, int fallback) {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue(name, &ok);
        return ok && v > 0 ? v : fallback;
    };
    s.workers = number("INVDESK_MIX_WORKERS", s.workers);
    s.operations = number("INVDESK_MIX_OPS", s.operations);
    // The seed passes through int, so 0, negative values and values above the int range leave the
    // seed as it was.
    s.seed = static_cast<quint32>(number("INVDESK_MIX_SEED", static_cast<int>(s.seed)));
    bool ok = false;
    // The pause may be 0, which turns pauses off; only negative or unparsable values are ignored.
    const int pause = qEnvironmentVariableIntValue("INVDESK_MIX_PAUSE_MS", &ok);
    if (ok && pause >= 0)
        s.pauseMs = pause;
    return s;
}

// ---- the check ------------------------------------------------------------------------------------------

namespace {

// Differences up to half a hundredth of a yard are treated as rounding.
constexpr double kTolerance = 0.005;

using Key = std::pair<qint64, QString>;

// Rows of (key, key, figure) summed by the query.
std::map<Key, double> sums(const QString& sql, std::initializer_list<QVariant> values = {})
{
    // Rows with the same (id, text) key add up, e.g. two order lines of one item at one location
    // give one SpokenFor figure.
    std::map<Key, double> out;
    db::Query q(sql, values);
    q.exec();
    while (q.next())
        out[{db::integer(q.value(0)), db::text(q.value(1))}] += db::number(q.value(2));
    return out;
}

QString itemName(qint64 id)
{
    return db::text(db::scalar(QStringLiteral("SELECT Name FROM Item WHERE ID = ?"), {id}));
}

// Compares stored figures with the recomputed ones, both keyed; a key missing on one side counts as 0.
void compare(QStringList& out, const QString& what, const std::map<Key, double>& stored,
             const std::map<Key, double>& recomputed, const std::function<QString(const Key&)>& name)
{
    // Union of both sides' keys: a key on one side only compares with 0 on the other.
    std::map<Key, std::pair<double, double>> both;
    for (const auto& [k, v] : stored)
        both[k].first = v;
    for (const auto& [k, v] : recomputed)
        both[k].second = v;
    // Each reported line shows stored, recomputed and their difference, e.g. "OnOrder of Twill at
    // Main: stored 600.00, the documents say 540.00 (60.00)".
    for (const auto& [k, v] : both)
        if (std::abs(v.first - v.second) > kTolerance)
            out << QStringLiteral("%1 of %2: stored %3, the documents say %4 (%5)")
                       .arg(what, name(k), text2(v.first), text2(v.second), text2(v.first - v.second));
}

} // namespace

Findings check()
{
    Findings f;
    // Names a stock key by the item's name and the location.
    const auto stock = [](const Key& k) { return QStringLiteral("%1 at %2").arg(itemName(k.first), k.second); };

    // The stock figures.
    compare(f.figures, QStringLiteral("SpokenFor"),
            sums(QStringLiteral("SELECT Item, Location, SpokenFor FROM ItemLocation")),
            sums(QStringLiteral("SELECT OrderItems.Item, Orders.Location, COALESCE(OrderItems.Quantity, 0) - "
                                "COALESCE(OrderItems.Shipped, 0) FROM Orders JOIN OrderItems ON OrderItems.OrderID = Orders.ID "
                                "WHERE Orders.Status <> ?"),
                 {kVoid}),
            stock);
    // On-order yards recomputed as ordered minus received on every purchase order line not void,
    // at the order's ship-to location.
    compare(f.figures, QStringLiteral("OnOrder"), sums(QStringLiteral("SELECT Item, Location, OnOrder FROM ItemLocation")),
            sums(QStringLiteral("SELECT PurchaseOrderItems.Item, PurchaseOrder.ShipToLocation, "
                                "COALESCE(PurchaseOrderItems.Quantity, 0) - COALESCE(PurchaseOrderItems.Received, 0) "
                                "FROM PurchaseOrder JOIN PurchaseOrderItems ON PurchaseOrderItems.PO = PurchaseOrder.PO "
                                "WHERE PurchaseOrder.Status <> ?"),
                 {kVoid}),
            stock);
    // On hand is the yards of rolls received, not shipped and not deleted.
    compare(f.figures, QStringLiteral("Quantity on hand"),
            sums(QStringLiteral("SELECT Item, Location, Quantity FROM ItemLocation")),
            sums(QStringLiteral("SELECT ItemID, Location, Yards FROM RollSN WHERE Received = 1 AND Shipped = 0 AND Deleted = 0")),
            stock);

    // The order lines' shipped yards and the purchase order lines' received yards.
    const auto line = [](const QString& document) {
        return [document](const Key& k) { return QStringLiteral("%1 %2 line %3").arg(document).arg(k.first).arg(k.second); };
    };
    // Each order line's shipped yards must equal the quantities of the shipment lines that name
    // it.
    compare(f.figures, QStringLiteral("Shipped"),
            sums(QStringLiteral("SELECT OrderID, ItemNumber, Shipped FROM OrderItems")),
            sums(QStringLiteral("SELECT OrderID, OrderLineItem, Qty FROM ShipmentItems")), line(QStringLiteral("order")));
    // Each purchase order line's received yards must equal the sum over its receipt history,
    // take-backs included.
    compare(f.figures, QStringLiteral("Received"),
            sums(QStringLiteral("SELECT PO, ItemNumber, Received FROM PurchaseOrderItems")),
            sums(QStringLiteral("SELECT PO, ItemNumber, Received FROM PurchaseOrderReceiptHistory")),
            line(QStringLiteral("purchase order")));

    // Rows that name an order line by its number: each names a line that is there, of the item it carries.
    const auto misnamed = [&](const QString& what, const QString& sql) {
        // Every row the query returns is a contradiction, listed with its first three columns.
        db::Query q(sql);
        q.exec();
        while (q.next())
            f.contradictions << QStringLiteral("%1 %2 names order %3 line %4, missing or of another item")
                                    .arg(what, db::numberText(q.value(0)), db::numberText(q.value(1)), db::numberText(q.value(2)));
    };
    misnamed(QStringLiteral("shipment"),
             QStringLiteral("SELECT s.ShipmentID, s.OrderID, s.OrderLineItem FROM ShipmentItems s LEFT JOIN OrderItems l "
                            "ON l.OrderID = s.OrderID AND l.ItemNumber = s.OrderLineItem "
                            "WHERE l.OrderID IS NULL OR l.Item <> s.Item ORDER BY s.ShipmentID, s.OrderLineItem"));
    // A roll detail is reported when its order line is missing, or when its roll exists and is of
    // another item. A roll number matching no roll is not reported here.
    misnamed(QStringLiteral("roll detail of shipment"),
             QStringLiteral("SELECT s.ShipmentID, s.OrderID, s.OrderLineItem FROM ShipmentItemsDetail s LEFT JOIN OrderItems l "
                            "ON l.OrderID = s.OrderID AND l.ItemNumber = s.OrderLineItem "
                            "LEFT JOIN RollSN r ON s.RollNumber = CAST(r.ID AS VARCHAR(20)) "
                            "WHERE l.OrderID IS NULL OR (r.ID IS NOT NULL AND r.ItemID <> l.Item) "
                            "ORDER BY s.ShipmentID, s.OrderLineItem"));
    // (A scanned roll may be moved to another item since; shipment entry then leaves it out.)
    misnamed(QStringLiteral("active scan of roll"),
             QStringLiteral("SELECT s.SN, s.OrderID, s.OrderRow FROM BCScanShipment s "
                            "LEFT JOIN OrderItems l ON l.OrderID = s.OrderID AND l.ItemNumber = s.OrderRow "
                            "WHERE s.Deleted = 0 AND l.OrderID IS NULL ORDER BY s.SN"));

    // Rolls shipped and deleted at once.
    for (const QString& roll : db::column(QStringLiteral("SELECT ID FROM RollSN WHERE Shipped = 1 AND Deleted = 1 ORDER BY ID")))
        f.contradictions << QStringLiteral("roll %1 is shipped and deleted").arg(roll);

    // Each roll on the shipments: net once at most, and shipped exactly when it is on one.
    std::map<qint64, double> onShipments;
    // For each roll, the net count over shipment details and the shipments it appears on.
    std::map<qint64, QSet<qint64>> shipments;
    {
        db::Query q(QStringLiteral("SELECT RollNumber, Rolls, ShipmentID FROM ShipmentItemsDetail WHERE RollNumber IS NOT NULL "
                                   "AND RollNumber <> ''"));
        q.exec();
        while (q.next()) {
            // Roll numbers are stored as text and read back as numbers.
            const qint64 roll = db::text(q.value(0)).toLongLong();
            onShipments[roll] += db::number(q.value(1));
            shipments[roll].insert(db::integer(q.value(2)));
        }
    }
    std::map<qint64, bool> shippedFlag;
    {
        db::Query q(QStringLiteral("SELECT ID, Shipped FROM RollSN"));
        q.exec();
        while (q.next())
            shippedFlag[db::integer(q.value(0))] = db::flag(q.value(1));
    }
    for (const auto& [roll, count] : onShipments) {
        QStringList on;
        for (qint64 s : shipments[roll])
            on << QString::number(s);
        std::sort(on.begin(), on.end());
        // A net count above one means the roll left more than once.
        if (count > 1 + kTolerance)
            f.contradictions << QStringLiteral("roll %1 is on %2 shipments (%3)").arg(roll).arg(count).arg(on.join(QStringLiteral(", ")));
        const bool onOne = count > kTolerance;
        // A roll net on a shipment must be flagged shipped.
        if (onOne && !shippedFlag[roll])
            f.contradictions << QStringLiteral("roll %1 is on shipment %2 but not shipped").arg(roll).arg(on.join(QStringLiteral(", ")));
    }
    // A roll flagged shipped must be net on some shipment. Looking up a roll with no detail finds
    // 0.
    for (const auto& [roll, shipped] : shippedFlag)
        if (shipped && onShipments[roll] <= kTolerance)
            f.contradictions << QStringLiteral("roll %1 is shipped but on no shipment").arg(roll);

    // A receiver number received by more than one receipt, beyond the times rolls were taken back on its order
    // with "UNRECEIVE Rolls" (whose receipts carry no receiver number) and received again.
    {
        std::map<qint64, qint64> takenBack;
        {
            // Take-backs per purchase order: distinct receipts, by date and date count, with
            // negative received yards.
            db::Query q(QStringLiteral("SELECT PO, COUNT(*) FROM (SELECT DISTINCT PO, ReceiptDate, PODateCount "
                                       "FROM PurchaseOrderReceiptHistory WHERE Received < 0) receipts GROUP BY PO"));
            q.exec();
            while (q.next())
                takenBack[db::integer(q.value(0))] = db::integer(q.value(1));
        }
        // Receipts with received yards per receiver and order, kept only where there are more than
        // one.
        db::Query q(QStringLiteral("SELECT ReceiverNumber, PO, COUNT(*) FROM (SELECT DISTINCT ReceiverNumber, PO, ReceiptDate, "
                                   "PODateCount FROM PurchaseOrderReceiptHistory WHERE ReceiverNumber IS NOT NULL "
                                   "AND ReceiverNumber <> '' AND Received > 0) receipts GROUP BY ReceiverNumber, PO "
                                   "HAVING COUNT(*) > 1 ORDER BY ReceiverNumber"));
        q.exec();
        while (q.next()) {
            const qint64 receipts = db::integer(q.value(2));
            // Each take-back on the order allows one more receipt: received, taken back and
            // received again gives 2 receipts against 1 + 1, and is not reported.
            if (receipts > 1 + takenBack[db::integer(q.value(1))])
                f.contradictions << QStringLiteral("receiver %1 is received by %2 receipts").arg(db::text(q.value(0))).arg(receipts);
        }
    }
    // A roll received after it was deleted.
    for (const QString& roll : db::column(QStringLiteral("SELECT ID FROM RollSN WHERE Received = 1 AND Deleted = 1 "
                                                         "AND ReceivedDate > DeletedDate ORDER BY ID")))
        f.contradictions << QStringLiteral("roll %1 was received after it was deleted").arg(roll);

    // A void order with shipments, active scans, or reservations left in the journal.
    std::map<QString, double> reservedByNote;
    {
        // Net reserved yards per journal note, so the entries of one document can be summed by
        // their note text.
        db::Query q(QStringLiteral("SELECT Notes, SUM(AdjAcFor) FROM Adjustments WHERE AdjAcFor <> 0 GROUP BY Notes"));
        q.exec();
        while (q.next())
            reservedByNote[db::text(q.value(0))] += db::number(q.value(1));
    }
    for (const qint64 order : ids(QStringLiteral("SELECT ID FROM Orders WHERE Status = ? ORDER BY ID"), {kVoid})) {
        // A void order must have no shipped yards left on its shipment lines.
        const double shipped = db::number(db::scalar(QStringLiteral("SELECT SUM(Qty) FROM ShipmentItems WHERE OrderID = ?"), {order}));
        if (std::abs(shipped) > kTolerance)
            f.contradictions << QStringLiteral("void order %1 has %2 yards shipped").arg(order).arg(text2(shipped));
        // The order's entry and edit notes, together with those of each of its shipments, must net
        // to zero; a note never written counts as 0.
        double reserved = reservedByNote[QStringLiteral("Order %1 Entry").arg(order)]
                          + reservedByNote[QStringLiteral("Order %1 Edit").arg(order)];
        for (const qint64 s : ids(QStringLiteral("SELECT ID FROM Shipment WHERE OrderID = ?"), {order}))
            reserved += reservedByNote[QStringLiteral("Shipment %1 Entry").arg(s)]
                        + reservedByNote[QStringLiteral("Shipment %1 Edit").arg(s)];
        if (std::abs(reserved) > kTolerance)
            f.contradictions << QStringLiteral("void order %1 still reserves %2 yards by the journal").arg(order).arg(text2(reserved));
    }
    return f;
}

QString Findings::report() const
{
    // Figure differences are listed first, then contradictions, each indented under the count
    // line.
    QString out = QStringLiteral("%1 figures differ, %2 rows contradict\n").arg(figures.size()).arg(contradictions.size());
    for (const QString& s : figures)
        out += QStringLiteral("  %1\n").arg(s);
    for (const QString& s : contradictions)
        out += QStringLiteral("  %1\n").arg(s);
    return out;
}

} // namespace mix
