/*
 * Loads, saves, deletes and re-costs rows of the Item table for the item form. save() checks
 * permission, required fields and number boxes before any write; then, inside one transaction, it
 * checks the name and that the item still exists, stages a new picture file, inserts or updates
 * the row and copies continuity periods. The picture file is moved into place only after the
 * commit. remove() refuses while history or kit tables reference the item and otherwise deletes
 * its descriptive rows with it; updateOrderCost() rewrites line costs with one UPDATE.
 */
#include "ItemMaster.h"

#include "Db.h"
#include "Row.h"
#include "Helpers.h"
#include "ItemPicture.h"
#include "MainMod.h"
#include "Money.h"
#include "Permissions.h"
#include "Values.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace items {

namespace {

// A box that must hold a number when it is not empty: the control it belongs to, its text, money or not.
struct NumberBox {
    // The Item column that the parsed value is written to.
    const char* column;
    // The box's object name, handed to the refusal when its text is not a number.
    const char* control;
    QString text;
    // Money columns are stored through Money::fromString, the others as the parsed double.
    bool money;
};

} // namespace

std::optional<ItemValues> ItemMaster::load(int id)
{
    db::Query q(QStringLiteral("SELECT * FROM Item WHERE ID = ?"), {id});
    q.exec();
    // No row with that ID gives nullopt, not an empty item.
    if (!q.next())
        return std::nullopt;
    ItemValues v;
    v.id = q.value("ID").toInt();
    v.name = db::text(q.value("Name"));
    v.category = db::text(q.value("Category"));
    v.vendor = db::text(q.value("Vendor"));
    v.vendorPartNumber = db::text(q.value("VendorPartNumber"));
    v.description = db::text(q.value("Description"));
    v.factoryCost = db::numberText(q.value("FactoryCost"));
    v.landedCost = db::numberText(q.value("LandedCost"));
    v.fobPrice = db::numberText(q.value("FOBPrice"));
    v.warehousePrice = db::numberText(q.value("WarehousePrice"));
    v.weight = db::numberText(q.value("Weight"));
    v.yardsPerRoll = db::numberText(q.value("YardsPerRoll"));
    v.reorderPoint = db::numberText(q.value("ReorderPoint"));
    v.inactive = db::flag(q.value("Inactive"));
    v.nonInventory = db::flag(q.value("NonInventory"));
    v.discontinued = db::flag(q.value("Discontinued"));
    v.nonRoll = db::flag(q.value("NonRoll"));
    v.hideOnPS = db::flag(q.value("HideOnPS"));
    v.binLocation = db::text(q.value("BinLocation"));
    v.notes = db::text(q.value("Notes"));
    v.image = db::text(q.value("Image"));
    // Only tests that a stored copy exists; the blob itself is not kept in the values.
    v.hasPicture = !db::isNull(q.value("ImageBlob"));
    v.dateEntered = db::toDate(q.value("DateEntered"));
    v.enteredBy = db::text(q.value("EnteredBy"));
    return v;
}

bool ItemMaster::nameTaken(const QString& name, int exceptId)
{
    const QString trimmed = name.trimmed();
    // A blank name is never reported as taken.
    if (trimmed.isEmpty())
        return false;
    // Passing the item's own ID lets it keep its name when it is saved again.
    return db::exists(QStringLiteral("SELECT ID FROM Item WHERE Name = ? AND ID <> ?"), {trimmed, exceptId});
}

ItemSaveResult ItemMaster::save(const ItemValues& v, const PictureChange& picture,
                                const std::vector<ContinuityCopy>& copiedContinuity)
{
    ItemSaveResult result;
    // Without Item Entry permission nothing else is checked or written.
    if (!HasPermission(QStringLiteral("Item Entry"))) {
        result.outcome = Outcome::refused(refusal::kSave, refusal::kTitle, Prompter::Icon::Warning);
        return result;
    }
    const QString name = v.name.trimmed();
    // Values holding only spaces count as missing.
    if (name.isEmpty() || v.category.trimmed().isEmpty() || v.vendor.trimmed().isEmpty()
        || v.description.trimmed().isEmpty() || v.vendorPartNumber.trimmed().isEmpty()) {
        result.outcome = Outcome::refused(kRequiredText, kRequiredTitle);
        return result;
    }

    // Every number is read before anything is written, so a value the table cannot take writes nothing.
    const NumberBox numbers[] = {
        {"FactoryCost", "txtFactoryCost", v.factoryCost, true},
        {"LandedCost", "txtLandedCost", v.landedCost, true},
        {"FOBPrice", "txtFOBPrice", v.fobPrice, true},
        {"WarehousePrice", "txtWarehousePrice", v.warehousePrice, true},
        {"Weight", "txtWeight", v.weight, false},
        {"YardsPerRoll", "txtYards", v.yardsPerRoll, false},
        {"ReorderPoint", "txtReorderPoint", v.reorderPoint, false},
    };
    db::Row row(QStringLiteral("Item"));
    // A box left empty keeps what the row holds.
    row.keepIfEmpty(QStringLiteral("Category"), v.category)
        .keepIfEmpty(QStringLiteral("Vendor"), v.vendor)
        .keepIfEmpty(QStringLiteral("VendorPartNumber"), v.vendorPartNumber)
        .keepIfEmpty(QStringLiteral("Description"), v.description);
    // The first box that IsNumber rejects ends the save with that box's control name, before the
    // transaction opens; empty boxes are skipped.
    for (const NumberBox& box : numbers) {
        if (box.text.trimmed().isEmpty())
            continue; // an emptied box keeps what the row had
        double number = 0;
        if (!IsNumber(box.text, &number)) {
            result.outcome = Outcome::refused(kNumericText, kInvalidEntryTitle, Prompter::Icon::None,
                                              QString::fromLatin1(box.control));
            return result;
        }
        row.set(QString::fromLatin1(box.column), box.money ? Money::fromString(box.text).toVariant() : QVariant(number));
    }
    // Flags are stored as 1 or 0.
    row.set(QStringLiteral("Inactive"), v.inactive ? 1 : 0);
    row.set(QStringLiteral("NonInventory"), v.nonInventory ? 1 : 0);
    row.set(QStringLiteral("Discontinued"), v.discontinued ? 1 : 0);
    row.set(QStringLiteral("NonRoll"), v.nonRoll ? 1 : 0);
    row.set(QStringLiteral("HideOnPS"), v.hideOnPS ? 1 : 0);
    row.set(QStringLiteral("BinLocation"), v.binLocation);
    // EnteredBy is set to the current user on every save, new or rewritten.
    row.set(QStringLiteral("EnteredBy"), gUserName);
    row.set(QStringLiteral("Notes"), v.notes);

    // A new picture is written under a pending name and put in place of the old file only after the row
    // committed, so a failed save leaves the stored picture as it was.
    QString pendingFile;
    QString finalFile;
    try {
        db::Transaction tx;
        // The name test runs inside the transaction, just before the row is written; a refusal
        // returns without commit.
        if (nameTaken(name, v.id)) {
            result.outcome = Outcome::refused(kItemExistsText, kItemExistsTitle, Prompter::Icon::None,
                                              QStringLiteral("txtItem"));
            return result;
        }
        // An ID of 0 or less means a new row.
        const bool isNew = v.id <= 0;
        // The item as loaded, by its ID: one deleted at another workstation meanwhile is not made again.
        if (!isNew && !db::exists(QStringLiteral("SELECT ID FROM Item WHERE ID = ?"), {v.id})) {
            result.outcome = Outcome::refused(kItemGoneText, kItemGoneTitle, Prompter::Icon::Warning);
            return result;
        }

        // A Store with no file name leaves the picture columns as they are.
        if (picture.kind == PictureChange::Kind::Store && !picture.fileName.isEmpty()) {
            const QString folder = ItemPicture::folder();
            // The configured directory is refused before anything is written, and the message
            // shows the setting trimmed.
            if (ItemPicture::isForeignPath(gImageDirectory)) {
                result.outcome = Outcome::refused(kPictureForeignFolder.arg(gImageDirectory.trimmed()), kPictureTitle,
                                                  Prompter::Icon::Warning);
                return result;
            }
            if (folder.isEmpty()) {
                result.outcome = Outcome::refused(kPictureFolderMissing, kPictureTitle, Prompter::Icon::Warning);
                return result;
            }
            // A new item has no ID yet, so freeName gets 0.
            const QString stored = ItemPicture::freeName(folder, picture.fileName, isNew ? 0 : v.id);
            finalFile = folder + stored;
            pendingFile = ItemPicture::pendingPath(finalFile);
            // When writing fails, the partly written pending file is removed and the save stops
            // before the row is written.
            if (!ItemPicture::write(picture.picture, pendingFile, finalFile)) {
                QFile::remove(pendingFile);
                result.outcome = Outcome::refused(kPictureNotWritten.arg(finalFile), kPictureTitle,
                                                  Prompter::Icon::Warning);
                return result;
            }
            // The row keeps the stored file name together with ItemPicture::rowCopy of the
            // picture.
            row.set(QStringLiteral("Image"), stored).set(QStringLiteral("ImageBlob"), ItemPicture::rowCopy(picture.picture));
            result.imageName = stored;
        } else if (picture.kind == PictureChange::Kind::Remove) {
            // Remove clears both columns; no file on disk is deleted here.
            row.set(QStringLiteral("Image"), QVariant()).set(QStringLiteral("ImageBlob"), QVariant());
        }

        if (isNew) {
            // The name is written when the row is made; a stored item changes its name only by the rename.
            result.id = static_cast<int>(
                row.set(QStringLiteral("Name"), name).set(QStringLiteral("DateEntered"), QDate::currentDate()).insert());
        } else {
            row.update(v.id);
            result.id = v.id;
        }

        const QDateTime now = QDateTime::currentDateTime();
        // Copied periods take the saved ID, so a copy's periods are written only together with its
        // row.
        for (const ContinuityCopy& c : copiedContinuity)
            db::execute(QStringLiteral("INSERT INTO ItemContinuity (ItemID, Customer, StartDate, EndDate, Notes, "
                                       "EnteredBy, EnteredDate, EditedBy, EditedDate) VALUES (?,?,?,?,?,?,?,?,?)"),
                        {result.id, c.customer, c.startDate, c.endDate, c.notes, gUserName, now, gUserName, now});
        tx.commit();
    } catch (const db::DbError&) {
        if (!pendingFile.isEmpty())
            QFile::remove(pendingFile);
        throw;
    }
    // After the commit, the old file at the final path is removed and the pending one renamed into
    // its place. A failed rename leaves the committed row naming that file, and the save reports a
    // warning.
    if (!pendingFile.isEmpty()) {
        QFile::remove(finalFile);
        if (!QFile::rename(pendingFile, finalFile)) {
            QFile::remove(pendingFile);
            result.outcome = Outcome::refused(kPicturePlacedLate.arg(finalFile), kPictureTitle, Prompter::Icon::Warning);
        }
    }
    return result;
}

Outcome ItemMaster::remove(int id)
{
    // An ID of 0 or less is treated as nothing to delete and succeeds.
    if (id <= 0)
        return Outcome::done();
    db::Transaction tx;
    // Rows that record what happened to the item keep it: its sales, purchase and shipment lines, its stock
    // figures, its rolls and its journal.
    static const char* const used[] = {
        "SELECT Item FROM OrderItems WHERE Item = ?",
        "SELECT Item FROM ItemLocation WHERE Item = ?",
        "SELECT Item FROM PurchaseOrderItems WHERE Item = ?",
        "SELECT Item FROM ShipmentItems WHERE Item = ?",
        "SELECT ItemID FROM RollSN WHERE ItemID = ?",
        "SELECT Item FROM Adjustments WHERE Item = ?",
    };
    // Any single reference refuses the delete, and the transaction is left uncommitted.
    for (const char* sql : used)
        if (db::exists(QString::fromLatin1(sql), {id}))
            return Outcome::refused(kInUseText, kInUseTitle);
    // A kit must keep its members: the kits that hold the item are named.
    const QStringList kits =
        db::column(QStringLiteral("SELECT DISTINCT KitName FROM KitItems WHERE ItemID = ? ORDER BY KitName"), {id});
    if (!kits.isEmpty()) {
        // Each kit name follows on its own CRLF-ended line, so two kits give three lines.
        QString text = kInKitText + QStringLiteral("\r\n");
        for (const QString& kit : kits)
            text += kit + QStringLiteral("\r\n");
        return Outcome::refused(text, kInUseTitle);
    }
    // What only describes the item goes with it.
    db::execute(QStringLiteral("DELETE FROM ItemContinuity WHERE ItemID = ?"), {id});
    db::execute(QStringLiteral("DELETE FROM ItemCustomerPartNumber WHERE ItemID = ?"), {id});
    db::execute(QStringLiteral("DELETE FROM CustomerPriceHistory WHERE ItemID = ?"), {id});
    db::execute(QStringLiteral("DELETE FROM Item WHERE ID = ?"), {id});
    tx.commit();
    return Outcome::done();
}

int ItemMaster::updateOrderCost(int id, const QDate& from, const QDate& to)
{
    // The cost of one yard for the line's order: landed cost for "Regular", factory cost otherwise, 0 when none.
    const QString cost = QStringLiteral(
        "COALESCE((SELECT CASE WHEN o.SalesType = 'Regular' THEN i.LandedCost ELSE i.FactoryCost END "
        "FROM Orders o, Item i WHERE o.ID = OrderItems.OrderID AND i.ID = OrderItems.Item), 0)");
    db::Transaction tx;
    // The cost expression is spliced in twice: for example, quantity 10 on a "Regular" order with
    // landed cost 2.5 gives CostEach 2.5 and CostExt 25, and a null quantity gives CostExt 0. Both
    // date bounds are inclusive.
    const int changed = db::execute(
        QStringLiteral("UPDATE OrderItems SET CostEach = %1, CostExt = COALESCE(Quantity, 0) * %1 "
                       "WHERE Item = ? AND OrderID IN (SELECT ID FROM Orders WHERE OrderDate >= ? AND OrderDate <= ?)")
            .arg(cost),
        {id, from, to});
    tx.commit();
    // Returns the count db::execute reports for the UPDATE.
    return changed;
}

} // namespace items
