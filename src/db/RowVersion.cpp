/*
 * Gives each Document four fixed statements on its own table and key (ID for orders and shipments,
 * PO for purchase orders) and runs them through db::execute and db::scalar. claimRow tries the
 * conditional raise first. Only when no row changes does it read the key back, to tell a raised
 * version from a missing row. claimForSave turns those two cases into a thrown Refused. touchRow
 * and lockRow report whether their update matched a row.
 */
#include "RowVersion.h"

#include "Db.h"
#include "Outcome.h"

namespace db {

namespace {

struct Statements {
    QString claim;  // raises the version from the one bound second
    QString exists; // reads the key back
    QString touch;  // raises the version whatever it is
    // The update writes the value unchanged, so it takes the row's lock as any write would.
    QString lock;   // writes the version as it is: the row's lock, nothing changed
};

const Statements& statementsOf(Document document)
{
    // The statics are built on the first call and shared by every later one. The final return is
    // reached only by a value outside the three enumerators.
    static const Statements order{
        QStringLiteral("UPDATE Orders SET RowVersion = RowVersion + 1 WHERE ID = ? AND RowVersion = ?"),
        QStringLiteral("SELECT ID FROM Orders WHERE ID = ?"),
        QStringLiteral("UPDATE Orders SET RowVersion = RowVersion + 1 WHERE ID = ?"),
        QStringLiteral("UPDATE Orders SET RowVersion = RowVersion WHERE ID = ?")};
    static const Statements shipment{
        QStringLiteral("UPDATE Shipment SET RowVersion = RowVersion + 1 WHERE ID = ? AND RowVersion = ?"),
        QStringLiteral("SELECT ID FROM Shipment WHERE ID = ?"),
        QStringLiteral("UPDATE Shipment SET RowVersion = RowVersion + 1 WHERE ID = ?"),
        QStringLiteral("UPDATE Shipment SET RowVersion = RowVersion WHERE ID = ?")};
    static const Statements purchaseOrder{
        QStringLiteral("UPDATE PurchaseOrder SET RowVersion = RowVersion + 1 WHERE PO = ? AND RowVersion = ?"),
        QStringLiteral("SELECT PO FROM PurchaseOrder WHERE PO = ?"),
        QStringLiteral("UPDATE PurchaseOrder SET RowVersion = RowVersion + 1 WHERE PO = ?"),
        QStringLiteral("UPDATE PurchaseOrder SET RowVersion = RowVersion WHERE PO = ?")};
    switch (document) {
    case Document::Order: return order;
    case Document::Shipment: return shipment;
    case Document::PurchaseOrder: return purchaseOrder;
    }
    return order;
}

} // namespace

Claim claimRow(Document document, qint64 id, qint64 opened)
{
    const Statements& s = statementsOf(document);
    // id binds to the key and opened to the version. Example: opened 4 with 4 stored sets 5, one
    // row changes, and the result is Claimed. With 5 stored, nothing changes.
    if (execute(s.claim, {id, opened}) > 0)
        return Claim::Claimed;
    // A present key after a failed raise means another save moved the version; no key means the
    // row is gone.
    return isNull(scalar(s.exists, {id})) ? Claim::Gone : Claim::Changed;
}

void claimForSave(Document document, qint64 id, qint64 opened, const ClaimRefusal& refusal)
{
    switch (claimRow(document, id, opened)) {
    case Claim::Claimed: return;
    // The document's number fills %1 of the chosen text.
    case Claim::Changed: throw Refused(Outcome::refused(refusal.changed.arg(id), refusal.title, Prompter::Icon::Warning));
    case Claim::Gone: throw Refused(Outcome::refused(refusal.gone.arg(id), refusal.title, Prompter::Icon::Warning));
    }
}

bool touchRow(Document document, qint64 id)
{
    return execute(statementsOf(document).touch, {id}) > 0;
}

bool lockRow(Document document, qint64 id)
{
    return execute(statementsOf(document).lock, {id}) > 0;
}

} // namespace db
