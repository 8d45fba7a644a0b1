/*
 * Turns the partner's order file into sales orders of kCustomer. parseOrderFile cleans every cell,
 * groups rows into orders that start at line number "1" and keeps each order's first problem from
 * lineProblem. importOrders then works through those orders inside one retried transaction that
 * locks Orders: it skips numbers stored before, refuses bad orders, matches each line's code to an
 * item through an ItemLookup cache made per attempt, inserts header and lines and collects the
 * stock reservation moves, which are posted once just before the commit. closingMessage words the
 * ImportResult, and afterOrderHook is the one piece of file state, run after each order written.
 */
#include "PartnerImport.h"

#include "Csv.h"
#include "Db.h"
#include "NumberReading.h"
#include "OrderDraft.h"
#include "OrderText.h"
#include "Row.h"
#include "StockFigures.h"
#include "StockReservation.h"

#include <QDateTime>
#include <QSet>

#include <map>
#include <optional>

namespace partner {

namespace {

// Null unless set through detail::setAfterOrderHook; importOrders calls it inside the transaction
// with the count of orders written so far.
void (*afterOrderHook)(int) = nullptr;

// What an order line copies from its matched item; an unmatched line uses fixed fallbacks instead.
struct ItemFacts {
    int id = 0;
    QString name, category, vendorPartNumber;
    double weight = 0, cost = 0, yardsPerRoll = 0;
};

std::optional<double> numberOf(const QString& text)
{
    // The whole text must parse as a number: "12.5" gives 12.5, "12.5x" gives nothing.
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

class ItemLookup {
public:
    std::optional<ItemFacts> find(const QString& code)
    {
        if (auto hit = findExact(code))
            return hit;
        // A numeric code arrives from a spreadsheet in its shortest number form (123.4500 as 123.45); part
        // numbers stored from such files are found in that form.
        if (const auto n = numberOf(code)) {
            // 'g' with 15 digits drops trailing zeros: "5.10" becomes "5.1", which then looks up
            // part numbers 5 and 1. When the form is unchanged, a second lookup would repeat the
            // same miss, so none is made.
            const QString shortest = QString::number(*n, 'g', 15);
            if (shortest != code)
                return findExact(shortest);
        }
        return std::nullopt;
    }

private:
    std::optional<ItemFacts> findExact(const QString& code)
    {
        // Only the first two dot-separated parts count: "A.B.C" looks up A and B, and so shares a
        // cache entry with "A.B".
        const QStringList parts = code.split('.');
        if (parts.size() < 2)
            return std::nullopt; // a code without "." names no item
        // The unit-separator character keeps the pair distinct within one key, so A with BC and AB
        // with C differ.
        const QString key = parts[0] + '\x1f' + parts[1];
        const auto it = cache_.find(key);
        if (it != cache_.end())
            return it->second;
        // Active items only (a null Inactive counts as active) with both part numbers equal; among
        // several matches the lowest Item.ID wins, since only the first row is read.
        db::Query q(QStringLiteral("SELECT Item.ID, Item.Name, Item.Category, Item.Weight, Item.VendorPartNumber, "
                                   "Item.LandedCost, Item.YardsPerRoll FROM Item INNER JOIN ItemCustomerPartNumber "
                                   "ON Item.ID = ItemCustomerPartNumber.ItemID WHERE COALESCE(Item.Inactive, 0) = 0 "
                                   "AND ItemCustomerPartNumber.CustomerPartNumber1 = ? "
                                   "AND ItemCustomerPartNumber.CustomerPartNumber2 = ? ORDER BY Item.ID"),
                    {parts[0], parts[1]});
        q.exec();
        std::optional<ItemFacts> found;
        if (q.next()) {
            ItemFacts f;
            f.id = q.value(0).toInt();
            f.name = q.value(1).toString();
            f.category = q.value(2).toString();
            f.weight = q.value(3).toDouble();
            f.vendorPartNumber = q.value(4).toString();
            f.cost = q.value(5).toDouble();
            f.yardsPerRoll = q.value(6).toDouble();
            found = f;
        }
        // Misses are cached too, so an unknown code repeated over many lines is queried once per
        // import attempt.
        cache_.emplace(key, found);
        return found;
    }
    std::map<QString, std::optional<ItemFacts>> cache_;
};

// The numbers of a line as its columns store them: the line number a 32-bit whole number, the quantity and
// the price amounts of 14 whole digits. Read only from a line lineProblem found good.
double lineNumberOf(const FileLine& l)
{
    // Columns count from 1 through FileLine::col: 2 is the line number, 23 the quantity, 25 the
    // price; value_or(0) only matters for a line that failed lineProblem's checks.
    return ReadNumber(l.col(2), column::kInt).value_or(0);
}
double quantityOf(const FileLine& l)
{
    return ReadNumber(l.col(23), column::kAmount).value_or(0);
}
double priceOf(const FileLine& l)
{
    return ReadNumber(l.col(25), column::kAmount).value_or(0);
}

// A control character other than a tab or a line break: no field of an order holds one.
bool hasControlCharacter(const QString& cell)
{
    for (QChar c : cell)
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n')
            return true;
    return false;
}

// The problem of a line, empty when it is good.
QString lineProblem(const FileLine& l)
{
    // Checks run in this order and the first failure alone names the line; control characters are
    // looked for in every cell first, the column reported from 1.
    for (qsizetype i = 0; i < l.cells.size(); ++i)
        if (hasControlCharacter(l.cells[i]))
            return QStringLiteral("row %1: column %2 holds a control character").arg(l.row).arg(i + 1);
    const auto bad = [&](const QString& what, int column) {
        return QStringLiteral("row %1: the %2 \"%3\" is not a number").arg(l.row).arg(what, l.col(column));
    };
    // Not a number, not finite, too large for its column, or a line number that is not whole: refused alike.
    if (!ReadNumber(l.col(2), column::kInt))
        return bad(QStringLiteral("line number"), 2);
    if (!ReadNumber(l.col(23), column::kAmount))
        return bad(QStringLiteral("quantity"), 23);
    if (!ReadNumber(l.col(25), column::kAmount))
        return bad(QStringLiteral("price"), 25);
    // Each figure may fit on its own while the line amount does not: quantity 10,000,000 times
    // price 100,000,000 is 1e15, sixteen whole digits, so the line is refused before any amount is
    // stored.
    if (!column::kAmount.holds(quantityOf(l) * priceOf(l)))
        return QStringLiteral("row %1: the quantity \"%2\" times the price \"%3\" is too large")
            .arg(l.row)
            .arg(l.col(23), l.col(25));
    return {};
}

// The ship-to or bill-to party of an order (columns `prefix`, `prefix`Address1 ...): its name, the two address
// lines, city and state from the file's cells from `addressColumn` on, its zip; the file names no contact,
// phone or fax.
void setParty(db::Row& row, const QString& prefix, const QString& name, const FileLine& line, int addressColumn,
              const QString& zip)
{
    // Ship-to reads its name from cell 7 and Address1, Address2, City and State from cells 8 to
    // 11; bill-to takes the customer as name and cells 14 to 17. The zip is passed apart because
    // the ship-to zip may be padded, and Contact, Phone and Fax are set to empty text, not left
    // out.
    row.set(prefix, name);
    static const char* const address[] = {"Address1", "Address2", "City", "State"};
    for (int i = 0; i < 4; ++i)
        row.set(prefix + QLatin1String(address[i]), line.col(addressColumn + i));
    row.set(prefix + QStringLiteral("Zip"), zip);
    for (const char* empty : {"Contact", "Phone", "Fax"})
        row.set(prefix + QLatin1String(empty), QStringLiteral(""));
}

} // namespace

namespace detail {
void setAfterOrderHook(void (*hook)(int))
{
    // Passing nullptr turns the call off again; a hook stays set across imports until replaced.
    afterOrderHook = hook;
}
} // namespace detail

QString cellText(const QString& field)
{
    // Every apostrophe anywhere is dropped, then blanks at both ends: " '00123 " gives "00123".
    QString t = field;
    t.remove('\'');
    return t.trimmed();
}

ParsedFile parseOrderFile(const QByteArray& content)
{
    ParsedFile out;
    const std::vector<QStringList> records = csv::parse(content);
    FileOrder* current = nullptr;
    // Record 0 is the caption row and is never read as data; row is i + 1, so record 1 is reported
    // as row 2.
    for (size_t i = 1; i < records.size(); ++i) {
        FileLine line;
        line.row = static_cast<int>(i) + 1;
        for (const QString& f : records[i])
            line.cells << cellText(f);
        // Padding keeps the minimum of 35 cells, so col(35) of a short row is empty text.
        while (line.cells.size() < 35)
            line.cells << QString();
        // Rows after this one are never read, even when they hold data.
        if (line.col(1).isEmpty())
            break; // an empty order number ends the file
        // Only the exact text "1" opens an order, so "01" continues the current one; current is
        // re-taken after each push_back because push_back may move the earlier orders.
        if (line.col(2) == QStringLiteral("1")) {
            out.orders.push_back({line.col(1), {}, {}});
            current = &out.orders.back();
        }
        if (!current) {
            ++out.rowsBeforeFirstOrder;
            continue;
        }
        // Only the first problem is kept, but the line is still added so a refused order keeps all
        // its lines.
        if (current->problem.isEmpty())
            current->problem = lineProblem(line);
        current->lines.push_back(std::move(line));
    }
    return out;
}

ImportResult importOrders(const QByteArray& content, const ShipFrom& shipFrom, const QDate& today)
{
    // Parsed once, outside the retried block; each attempt starts from the same parsed file.
    const ParsedFile file = parseOrderFile(content);
    ImportResult result;
    db::retrying([&] {
        // A retry begins with a cleared result, so the counts of a failed attempt are not added
        // twice.
        result = {};
        db::Transaction tx;
        // Two workstations importing at once take turns here; the second then finds the first's orders.
        db::lockTablesExclusive({QStringLiteral("Orders")});
        // Checked once per attempt: whether unknown codes can fall back to item kItemNotFound.
        const bool placeholderExists = db::exists(QStringLiteral("SELECT ID FROM Item WHERE ID = ?"), {kItemNotFound});
        ItemLookup items;
        std::vector<stock::Posting> postings;
        // Numbers created in this run skip the stored-order check, which would otherwise find the
        // order just inserted; a number repeated in the file thus becomes a second order.
        QSet<QString> createdNow; // a number repeated within the file starts another order, as ever
        int written = 0;
        for (const FileOrder& o : file.orders) {
            // A bad order is refused before the skip check, so it counts as refused even if its
            // number was imported before.
            if (!o.problem.isEmpty()) {
                result.refused.push_back({o.orderNumber, o.problem});
                continue;
            }
            if (!createdNow.contains(o.orderNumber)
                && db::exists(QStringLiteral("SELECT ID FROM Orders WHERE Customer = ? AND OrderNumber = ?"),
                              {kCustomer, o.orderNumber})) {
                ++result.skipped;
                continue;
            }
            const FileLine& first = o.lines.front();
            std::vector<std::optional<ItemFacts>> found;
            bool needsPlaceholder = false;
            // Every line is matched before anything is written; one unmatched line makes the whole
            // order need the placeholder item.
            for (const FileLine& l : o.lines) {
                found.push_back(items.find(l.col(21)));
                needsPlaceholder = needsPlaceholder || !found.back();
            }
            if (needsPlaceholder && !placeholderExists) {
                result.refused.push_back(
                    {o.orderNumber, QStringLiteral("row %1: no item matches the code and item %2 for unknown codes is missing")
                                        .arg(o.lines.front().row)
                                        .arg(kItemNotFound)});
                continue;
            }
            QString shipZip = first.col(12);
            // A four-character ship-to zip gets a leading zero, e.g. "2134" becomes "02134"; the
            // bill-to zip from cell 18 is used as read.
            if (shipZip.size() == 4)
                shipZip.prepend('0');
            const QString empty = QStringLiteral("");
            db::Row header(QStringLiteral("Orders"));
            header.set(QStringLiteral("OrderNumber"), o.orderNumber)
                .set(QStringLiteral("Customer"), kCustomer)
                .set(QStringLiteral("OrderDate"), today)
                .set(QStringLiteral("ShipDate"), empty)
                .set(QStringLiteral("RequestedShipDate"), today)
                .set(QStringLiteral("ETA"), empty);
            setParty(header, QStringLiteral("ShipTo"), first.col(7), first, 8, shipZip);
            setParty(header, QStringLiteral("BillTo"), kCustomer, first, 14, first.col(18));
            // Memo joins cells 27 and 35 with CRLF; the remaining header columns get fixed values,
            // with dates not known yet stored as empty text.
            header.set(QStringLiteral("Terms"), QStringLiteral("Net 60"))
                .set(QStringLiteral("Status"), QStringLiteral("Open"))
                .set(QStringLiteral("DateAdded"), QDateTime::currentDateTime())
                .set(QStringLiteral("ShipMethod"), empty)
                .set(QStringLiteral("Freight"), 0)
                .set(QStringLiteral("Miscellaneous"), 0)
                .set(QStringLiteral("DiscountPercent"), 0)
                .set(QStringLiteral("TaxPercent"), 0)
                .set(QStringLiteral("EnteredBy"), QStringLiteral("OstrelImport"))
                .set(QStringLiteral("Memo"), first.col(27) + QStringLiteral("\r\n") + first.col(35))
                .set(QStringLiteral("InvoiceMemo"), empty)
                .set(QStringLiteral("SalesType"), empty)
                .set(QStringLiteral("SalesRep"), 138)
                .set(QStringLiteral("DirectSale"), 0)
                .set(QStringLiteral("FOB"), empty)
                .set(QStringLiteral("ProductCategory"), empty)
                .set(QStringLiteral("RequestedDeliveryDate"), empty)
                .set(QStringLiteral("Location"), kLocation)
                .set(QStringLiteral("FreightTerms"), empty)
                .set(QStringLiteral("TPBillTo"), empty)
                .set(QStringLiteral("TPBillToA1"), empty)
                .set(QStringLiteral("TPBillToA2"), empty)
                .set(QStringLiteral("TPBillToCity"), empty)
                .set(QStringLiteral("TPBillToState"), empty)
                .set(QStringLiteral("TPBillToZip"), empty)
                .set(QStringLiteral("TPContact"), empty)
                .set(QStringLiteral("TPPhone"), empty)
                .set(QStringLiteral("TPFax"), empty)
                .set(QStringLiteral("TPAcctNo"), empty)
                .set(QStringLiteral("PickTicketPrinted"), 0)
                .set(QStringLiteral("Flagged"), 0)
                .set(QStringLiteral("ShipFrom"), kCustomer)
                .set(QStringLiteral("ShipFromAddress"), shipFrom.address)
                .set(QStringLiteral("ShipFromCity"), shipFrom.city)
                .set(QStringLiteral("ShipFromState"), shipFrom.state)
                .set(QStringLiteral("ShipFromZip"), shipFrom.zip)
                .set(QStringLiteral("Memo2"), empty)
                .set(QStringLiteral("OrderType"), QStringLiteral("REGULAR"));
            // Subtotal sums quantity times price, e.g. 10 yards at 4.25 add 42.5; cost uses the
            // matched item's landed cost, 0 for an unmatched line.
            double subtotal = 0, cost = 0;
            for (size_t i = 0; i < o.lines.size(); ++i) {
                const double qty = quantityOf(o.lines[i]);
                subtotal += qty * priceOf(o.lines[i]);
                cost += (found[i] ? found[i]->cost : 0) * qty;
            }
            // Checked before the header insert, so a refused total leaves nothing of this order;
            // the sums can exceed the column even when every line fits.
            if (!column::kAmount.holds(subtotal) || !column::kAmount.holds(cost)) {
                result.refused.push_back(
                    {o.orderNumber, QStringLiteral("row %1: the order's total is too large").arg(first.row)});
                continue;
            }
            header.set(QStringLiteral("SubTotal"), subtotal)
                .set(QStringLiteral("Total"), subtotal)
                .set(QStringLiteral("TotalCost"), cost);
            // The new order's id, carried by its lines and by the journal note of its reservation
            // moves.
            const qint64 id = header.insert();

            orders::OrderDraft draft; // what the order reserves, by the order rules
            draft.header.location = kLocation;
            for (size_t i = 0; i < o.lines.size(); ++i) {
                const FileLine& l = o.lines[i];
                const std::optional<ItemFacts>& f = found[i];
                const double qty = quantityOf(l);
                const double price = priceOf(l);
                const int item = f ? f->id : kItemNotFound;
                // An unmatched line keeps the file's vendor part number from cell 19 with every
                // "*" turned to a space; every line takes cell 21, the code itself, as its
                // description.
                QString vendorPart = f ? f->vendorPartNumber : l.col(19);
                if (!f)
                    vendorPart.replace('*', ' ');
                db::Row line(QStringLiteral("OrderItems"));
                line.set(QStringLiteral("OrderID"), id)
                    .set(QStringLiteral("ItemNumber"), static_cast<int>(lineNumberOf(l)))
                    .set(QStringLiteral("Item"), item)
                    .set(QStringLiteral("ItemName"), f ? f->name : QStringLiteral("Ostrel Item Not Found"))
                    .set(QStringLiteral("Quantity"), qty)
                    .set(QStringLiteral("Shipped"), 0)
                    .set(QStringLiteral("Category"), f ? f->category : QStringLiteral("OTHER"))
                    .set(QStringLiteral("PriceEach"), price)
                    .set(QStringLiteral("PriceExt"), qty * price)
                    .set(QStringLiteral("WeightEach"), f ? f->weight : 0.0)
                    .set(QStringLiteral("WeightExt"), (f ? f->weight : 0.0) * qty)
                    .set(QStringLiteral("VendorPartNumber"), vendorPart)
                    .set(QStringLiteral("ItemDescription"), l.col(21))
                    .set(QStringLiteral("CostEach"), f ? f->cost : 0.0)
                    .set(QStringLiteral("CostExt"), (f ? f->cost : 0.0) * qty)
                    .set(QStringLiteral("YardsPerRoll"), f ? f->yardsPerRoll : 0.0)
                    .set(QStringLiteral("PromiseDate"), QVariant(QMetaType(QMetaType::QDate)))
                    .set(QStringLiteral("ItemStatus"), QStringLiteral("CONFIRMED-IN STOCK"));
                line.insertPlain();
                // The draft line holds texts in the order columns: the line number as read from
                // the file, the quantity formatted by orders::numberText, nothing shipped and the
                // item id, placeholder included.
                orders::OrderLine ol;
                ol[orders::Col::Line] = l.col(2);
                ol[orders::Col::Qty] = orders::numberText(qty);
                ol[orders::Col::Shipped] = QStringLiteral("0");
                ol[orders::Col::ItemId] = QString::number(item);
                draft.lines.push_back(ol);
            }
            // The order rules work out this order's reservation moves from the draft; they are
            // only gathered here and posted after the loop.
            const auto moves = stock::reservationMoves({}, orders::reservedBy(draft.header.location, draft.lines),
                                                        orders::kNoteEntry.arg(id));
            postings.insert(postings.end(), moves.begin(), moves.end());
            ++result.created;
            createdNow.insert(o.orderNumber);
            result.orderIds.push_back(id);
            ++written;
            // A throw from the hook happens inside the transaction, so every order of the attempt
            // is undone.
            if (afterOrderHook)
                afterOrderHook(written);
        }
        // All orders' postings go in one call before the commit, so a failure in posting or commit
        // undoes orders and stock together.
        stock::post(postings, today);
        tx.commit();
    });
    return result;
}

QString closingMessage(const ImportResult& r)
{
    // Counts first, then one line per refusal in file order: two created, one skipped and one
    // refusal give four lines.
    QString text = QStringLiteral("Orders created: %1\nOrders skipped (imported before): %2\nOrders refused: %3")
                       .arg(r.created)
                       .arg(r.skipped)
                       .arg(r.refused.size());
    for (const Refusal& f : r.refused)
        text += QStringLiteral("\n%1 - %2").arg(f.orderNumber, f.reason);
    return text;
}

} // namespace partner
