// Tables of purchase orders and their receipts, rolls, stock figures, the inventory journal and counts.
// Vendors and locations are stored by their name text; quantities are in yards.
// A text column that an index covers has a bounded size: SQL Server cannot index an unbounded text.

#include "SchemaDef.h"

namespace schema {

namespace {

constexpr int kNameSize = 255; // a vendor's or location's name
constexpr int kWordSize = 50;  // a status word

} // namespace

void appendPurchasingRollTables(std::vector<Table>& out)
{
    out.push_back(Table{
        "PurchaseOrder",
        {
            {"PO", Type::Id}, // the purchase order number
            {"Vendor", Type::Text, kNameSize},
            {"Status", Type::Text, kWordSize}, // "Open", "Closed" or "Void"
            {"PODate", Type::Date},
            {"ShipDate", Type::Date},
            {"ETA", Type::Text, 0, false, "''"}, // a date as short-date text; '' when none, never NULL
            {"ShipToLocation", Type::Text, kNameSize}, // the location whose stock the order moves
            {"ShipTo", Type::Text},
            {"ShipToAddress1", Type::Text},
            {"ShipToAddress2", Type::Text},
            {"ShipToCity", Type::Text},
            {"ShipToState", Type::Text},
            {"ShipToZip", Type::Text},
            {"Freight", Type::Money},
            {"Misc", Type::Money},
            {"SubTotal", Type::Money},
            {"Total", Type::Money},
            {"TotalWeight", Type::Decimal},
            {"TotalCubes", Type::Decimal}, // shown by the browsers; the program never sets it
            {"TrackNumber", Type::Text},
            {"Memo", Type::Memo},
            {"EntryDate", Type::Date}, // the day of the latest save
            {"EnteredBy", Type::Text},
            // Raised by every save and receipt of the order
            {"RowVersion", Type::Int, 0, true, "0"},
        },
        {
            {"IX_PurchaseOrder_Vendor", {"Vendor"}},
            {"IX_PurchaseOrder_Status", {"Status"}},
            {"IX_PurchaseOrder_PODate", {"PODate"}},
            {"IX_PurchaseOrder_ShipToLocation", {"ShipToLocation"}},
        },
    });

    out.push_back(Table{
        "PurchaseOrderItems",
        {
            {"PO", Type::Int},
            {"ItemNumber", Type::Int}, // line number 1..n; links receipts and rolls to the line
            {"Item", Type::Int},       // Item.ID
            {"ItemName", Type::Text},
            {"VendorPartNumber", Type::Text},
            {"Quantity", Type::Decimal},
            {"Received", Type::Decimal, 0, false, "0"},
            {"PriceEach", Type::Money}, // cost per yard
            {"PriceExt", Type::Money},
            {"WeightEach", Type::Decimal},
            {"WeightExt", Type::Decimal},
            {"DueDate", Type::Text}, // a date as typed; '' when none
            {"Note", Type::Memo},
            {"DueDate2", Type::Date}, // expected arrival ("ETA"); empty when none
        },
        {
            {"IX_PurchaseOrderItems_PO", {"PO", "ItemNumber"}},
            {"IX_PurchaseOrderItems_Item", {"Item"}},
        },
    });

    out.push_back(Table{
        "PurchaseOrderReceiptHistory",
        {
            {"PO", Type::Int},
            {"ReceiptDate", Type::Date},
            {"PODateCount", Type::Int}, // the number of this receipt of the purchase order on its date
            {"ItemNumber", Type::Int},
            {"Item", Type::Int},
            {"ItemName", Type::Text},
            {"VendorPartNumber", Type::Text},
            {"Received", Type::Decimal}, // change of the line's received yards; negative when taken back
            {"PriceEach", Type::Money},
            {"PriceExt", Type::Money},
            {"WeightEach", Type::Decimal},
            {"WeightExt", Type::Decimal},
            {"ReceiverNumber", Type::Text},
        },
        {
            {"IX_PurchaseOrderReceiptHistory_PO", {"PO", "ReceiptDate", "PODateCount"}},
            {"IX_PurchaseOrderReceiptHistory_ReceiptDate", {"ReceiptDate"}},
            {"IX_PurchaseOrderReceiptHistory_Item", {"Item"}},
        },
    });

    out.push_back(Table{
        "RollSN",
        {
            {"ID", Type::Id},   // the roll number
            {"ALU", Type::Text}, // the roll number as text
            {"ItemID", Type::Int},
            {"ItemName", Type::Text},
            {"Description", Type::Text},
            {"CategoryName", Type::Text},
            {"Vendor", Type::Text},
            {"VendorPartNumber", Type::Text},
            {"Weight", Type::Decimal},
            {"CostPerYard", Type::Money},
            {"Yards", Type::Decimal},
            {"ReceiverNumber", Type::Text}, // groups the rolls of one delivery
            {"POID", Type::Int},            // PurchaseOrder.PO
            {"PORow", Type::Int},           // PurchaseOrderItems.ItemNumber
            {"Location", Type::Text, kNameSize},
            {"WarehouseLocation", Type::Text}, // the bin inside the location
            {"PrintedDate", Type::DateTime},
            {"PrintedBy", Type::Text},
            {"Received", Type::Flag, 0, true, "0"},
            {"ReceivedDate", Type::DateTime},
            {"ReceivedBy", Type::Text},
            {"Shipped", Type::Flag, 0, true, "0"},
            {"ShipmentID", Type::Int},
            {"ShipDate", Type::Date},
            {"Deleted", Type::Flag, 0, true, "0"}, // rolls are never removed, only marked
            {"DeletedDate", Type::DateTime},
            {"DeletedBy", Type::Text},
            {"WarehouseScannedDate", Type::DateTime},
            {"WarehouseScannedBy", Type::Text},
            {"WarehouseScanner", Type::Text},
            // Raised by everything that ships, receives, splits, re-measures, moves or deletes the roll
            {"RowVersion", Type::Int, 0, true, "0"},
        },
        {
            // By item; covers the inventory rebuild's yards on hand per item and location.
            {"IX_RollSN_ItemID", {"ItemID", "Location", "Received", "Shipped", "Deleted", "Yards"}},
            {"IX_RollSN_POID", {"POID", "PORow"}},
            {"IX_RollSN_Location", {"Location"}},
            {"IX_RollSN_ShipmentID", {"ShipmentID"}},
        },
    });

    out.push_back(Table{
        "InventoryCountRoll",
        {
            {"SN", Type::Int},         // RollSN.ID
            {"Location", Type::Text},  // the place typed on the count form
            {"ScanDate", Type::DateTime},
            {"ScannerID", Type::Text},
            {"ScannedBy", Type::Text},
            {"Deleted", Type::Flag, 0, true, "0"}, // 1 = cleared, no longer part of the count
        },
        {
            {"IX_InventoryCountRoll_SN", {"SN"}},
        },
    });

    // Item counts made by other tools; the program does not write them.
    out.push_back(Table{
        "InventoryCountBC",
        {
            {"ID", Type::Id},
            {"Item", Type::Int},
            {"Location", Type::Text, kNameSize},
            {"Quantity", Type::Decimal},
            {"ScanDate", Type::DateTime},
            {"ScannerID", Type::Text},
            {"ScannedBy", Type::Text},
            {"Deleted", Type::Flag, 0, true, "0"},
        },
        {
            {"IX_InventoryCountBC_Item", {"Item", "Location"}},
        },
    });

    out.push_back(Table{
        "ItemLocation",
        {
            {"Item", Type::Int},
            {"Location", Type::Text, kNameSize},
            {"Quantity", Type::Decimal, 0, true, "0"},  // on hand
            {"SpokenFor", Type::Decimal, 0, true, "0"}, // reserved by open sales order lines
            {"OnOrder", Type::Decimal, 0, true, "0"},   // open on purchase order lines
        },
        {
            {"UX_ItemLocation_ItemLocation", {"Item", "Location"}, true},
            {"IX_ItemLocation_Location", {"Location"}},
        },
    });

    // The inventory journal: one row per change of one stock figure, never changed afterwards.
    out.push_back(Table{
        "Adjustments",
        {
            {"ID", Type::Id},
            {"EntryDate", Type::Date},
            {"Item", Type::Int},
            {"Location", Type::Text, kNameSize},
            {"AdjQty", Type::Decimal},   // change of Quantity
            {"AdjAcFor", Type::Decimal}, // change of SpokenFor
            {"AdjOrder", Type::Decimal}, // change of OnOrder
            {"Notes", Type::Memo},       // begins with the tag of the cause
            {"AdjBy", Type::Text},
        },
        {
            {"IX_Adjustments_Item", {"Item", "EntryDate"}},
            {"IX_Adjustments_EntryDate", {"EntryDate"}},
            {"IX_Adjustments_Location", {"Location"}},
        },
    });

    // Roll scans per order line made by other tools; the program does not write them.
    out.push_back(Table{
        "OrderItemBC",
        {
            {"ID", Type::Id},
            {"OrderID", Type::Int},
            {"ItemNumber", Type::Int},
            {"SN", Type::Int},
            {"ScannedDate", Type::DateTime},
            {"ScannedBy", Type::Text},
            {"Deleted", Type::Flag, 0, true, "0"},
        },
        {
            {"IX_OrderItemBC_OrderID", {"OrderID", "ItemNumber"}},
        },
    });
}

} // namespace schema
