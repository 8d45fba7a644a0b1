// Requisitions, which other tools enter and the program only settles, and the work tables of the
// statement, inventory-status and partner reports. A report that rebuilds a work table drops it and
// creates it again from this description.
// A text column that an index covers has a bounded size: SQL Server cannot index an unbounded text.

#include "SchemaDef.h"

namespace schema {

namespace {

constexpr int kNameSize = 255; // a customer's name
constexpr int kWordSize = 50;  // a status word

} // namespace

void appendWorkTables(std::vector<Table>& out)
{
    out.push_back(Table{
        "OrderReqs",
        {
            {"ID", Type::Id},
            {"OrderNumber", Type::Text},
            {"Customer", Type::Text, kNameSize},
            {"ReqDate", Type::Date},
            {"ReqDelDate", Type::Date}, // requested delivery date
            {"Status", Type::Text, kWordSize}, // "Requisition", "Denied" or "Approved"
            {"Total", Type::Money},
            {"SalesType", Type::Text},
            {"Terms", Type::Text},
            {"Memo", Type::Memo},
            {"SalesRep", Type::Int}, // [User].ID
            {"EnteredBy", Type::Text},
            {"ShipTo", Type::Text},
            {"ShipToAddress1", Type::Text},
            {"ShipToAddress2", Type::Text},
            {"ShipToCity", Type::Text},
            {"ShipToState", Type::Text},
            {"ShipToZip", Type::Text},
            {"ShipToContact", Type::Text},
            {"ShipToPhone", Type::Text},
            {"ShipToFax", Type::Text},
            {"BillTo", Type::Text},
            {"BillToAddress1", Type::Text},
            {"BillToAddress2", Type::Text},
            {"BillToCity", Type::Text},
            {"BillToState", Type::Text},
            {"BillToZip", Type::Text},
            {"BillToContact", Type::Text},
            {"BillToPhone", Type::Text},
            {"BillToFax", Type::Text},
        },
        {
            {"IX_OrderReqs_Customer", {"Customer"}},
            {"IX_OrderReqs_Status", {"Status"}},
            {"IX_OrderReqs_ReqDate", {"ReqDate"}},
        },
    });

    // No ID of its own: the requisition is read joined with its lines by "SELECT *", and a second
    // ID would clash with OrderReqs.ID.
    out.push_back(Table{
        "OrderReqItems",
        {
            {"ReqID", Type::Int}, // OrderReqs.ID
            {"ItemNumber", Type::Int},
            {"Item", Type::Int},
            {"ItemName", Type::Text}, // Item.Name; the order line's item is chosen by it
            {"Description", Type::Text},
            {"Quantity", Type::Decimal},
            {"PriceEach", Type::Money},
            {"PriceExt", Type::Money},
            {"WeightEach", Type::Decimal},
            {"WeightExt", Type::Decimal},
            {"CubesEach", Type::Decimal},
            {"CubesExt", Type::Decimal},
        },
        {
            {"IX_OrderReqItems_ReqID", {"ReqID", "ItemNumber"}},
        },
    });

    // Customer statements: the invoice, payment and adjustment rows of the period, with each
    // customer's balance brought forward. Each run writes its rows under a run ID of its own and removes
    // them when it is done, so that two workstations printing statements at once never see each other's
    // rows; RunStarted lets a later run clear the rows of a run that never finished.
    out.push_back(Table{
        "tmpCustomerStatement",
        {
            {"RunID", Type::Text, 40},
            {"RunStarted", Type::DateTime},
            {"BeginInvoiced", Type::Money},
            {"BeginPaid", Type::Money},
            {"Customer", Type::Text, kNameSize},
            {"BillTo", Type::Text},
            {"Address1", Type::Text},
            {"Address2", Type::Text},
            {"City", Type::Text},
            {"State", Type::Text},
            {"Zip", Type::Text},
            {"Phone", Type::Text},
            {"Contact", Type::Text},
            {"ID", Type::Int}, // Invoice.ID on an invoice row, empty otherwise
            {"OrderNumber", Type::Text},
            {"Date", Type::Date},
            {"Due", Type::Date},
            {"Term", Type::Text},
            {"Total", Type::Money},
            {"Memo", Type::Memo},
        },
        {
            {"IX_tmpCustomerStatement_Run", {"RunID", "Customer", "Date"}},
        },
    });

    // Invoiced per customer before the statement period.
    out.push_back(Table{
        "tmpCustomerInvoices",
        {
            {"RunID", Type::Text, 40},
            {"RunStarted", Type::DateTime},
            {"Customer", Type::Text, kNameSize},
            {"Invoiced", Type::Money},
        },
        {
            {"IX_tmpCustomerInvoices_Run", {"RunID", "Customer"}},
        },
    });

    // Paid (amounts plus adjustments) per customer before the statement period.
    out.push_back(Table{
        "tmpCustomerPayments",
        {
            {"RunID", Type::Text, 40},
            {"RunStarted", Type::DateTime},
            {"Customer", Type::Text, kNameSize},
            {"Payments", Type::Money},
        },
        {
            {"IX_tmpCustomerPayments_Run", {"RunID", "Customer"}},
        },
    });

    // Trimmed descriptions of the items that met the inventory-status report's selection.
    out.push_back(Table{
        "tmpOrderInventoryReport",
        {
            {"ItemDescription", Type::Text},
        },
    });

    // Available and incoming yards per customer part number, for the partner file and the
    // availability-by-customer report.
    out.push_back(Table{
        "tmpOstrelAvailInv",
        {
            {"ItemID", Type::Int},
            {"CustomerPartNumber1", Type::Text},
            {"CustomerPartNumber2", Type::Text},
            {"CustomerPartNumber3", Type::Text},
            {"UOM", Type::Text},
            {"RunLotNumber", Type::Text},
            {"QtyAvail", Type::Decimal},
            {"InProduction", Type::Decimal},
            {"DueDate2", Type::Date}, // PurchaseOrderItems.DueDate2 of the line, empty when none
        },
    });
}

} // namespace schema
