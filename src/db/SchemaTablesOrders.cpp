// Tables of sales orders, shipments, invoices and received payments.
// Customers, locations, terms, ship methods and other reference values are stored by their name text.
// A text column that an index covers has a bounded size: SQL Server cannot index an unbounded text.

#include "SchemaDef.h"

namespace schema {

namespace {

constexpr int kNameSize = 255;       // a customer's, vendor's or location's name
constexpr int kWordSize = 50;        // a status word
constexpr int kOrderNumberSize = 100; // an order number as the user types it

} // namespace

void appendOrderShippingBillingTables(std::vector<Table>& out)
{
    out.push_back(Table{
        "Orders",
        {
            {"ID", Type::Id},
            {"OrderNumber", Type::Text, kOrderNumberSize}, // typed by the user; not unique
            {"Customer", Type::Text, kNameSize},
            {"Location", Type::Text, kNameSize}, // ships from and reserves stock at this location
            {"Status", Type::Text, kWordSize},
            {"SalesType", Type::Text},
            {"OrderType", Type::Text},
            {"SalesRep", Type::Int}, // [User].ID
            {"Terms", Type::Text},
            {"FOB", Type::Text},
            {"OrderDate", Type::Date},
            {"ShipDate", Type::Text, 0, false, "''"}, // short-date text of the latest shipment; '' until shipped
            {"RequestedShipDate", Type::Date},
            {"RequestedDeliveryDate", Type::Text}, // a date as typed
            {"ETA", Type::Text},                   // a date as typed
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
            {"FreightTerms", Type::Text},
            {"TPBillTo", Type::Text}, // the party billed for third party freight
            {"TPBillToA1", Type::Text},
            {"TPBillToA2", Type::Text},
            {"TPBillToCity", Type::Text},
            {"TPBillToState", Type::Text},
            {"TPBillToZip", Type::Text},
            {"TPContact", Type::Text},
            {"TPPhone", Type::Text},
            {"TPFax", Type::Text},
            {"TPAcctNo", Type::Text},
            {"ShipMethod", Type::Text},
            {"Freight", Type::Money},
            {"Miscellaneous", Type::Money},
            {"DiscountPercent", Type::Decimal},
            {"TaxPercent", Type::Decimal},
            {"SubTotal", Type::Money},
            {"Total", Type::Money},
            {"TotalCost", Type::Money},
            {"Memo", Type::Memo},
            {"Memo2", Type::Memo},
            {"InvoiceMemo", Type::Memo},
            {"ProductCategory", Type::Text},
            {"DirectSale", Type::Flag, 0, true, "0"},
            {"ShipFrom", Type::Text}, // alternate ship-from address
            {"ShipFromAddress", Type::Text},
            {"ShipFromCity", Type::Text},
            {"ShipFromState", Type::Text},
            {"ShipFromZip", Type::Text},
            {"DateAdded", Type::Date}, // the day of the latest save
            {"EnteredBy", Type::Text},
            {"EnteredDate", Type::DateTime},
            {"EditedBy", Type::Text},
            {"EditedDate", Type::DateTime},
            {"Flagged", Type::Flag, 0, true, "0"},
            {"PickTicketPrinted", Type::Flag, 0, true, "0"},
            // Raised by every save, void and close of the order and every shipment of it
            {"RowVersion", Type::Int, 0, true, "0"},
            // Raised by every save that gives a stored line another number (a line removed above it): a window
            // that holds the order's lines by number refuses its save once it has moved
            {"LineVersion", Type::Int, 0, true, "0"},
        },
        {
            {"IX_Orders_OrderNumber", {"OrderNumber"}},
            {"IX_Orders_Customer", {"Customer"}},
            {"IX_Orders_Location", {"Location"}},
            {"IX_Orders_Status", {"Status"}},
            {"IX_Orders_OrderDate", {"OrderDate"}},
            {"IX_Orders_SalesRep", {"SalesRep"}},
        },
    });

    out.push_back(Table{
        "OrderItems",
        {
            {"OrderID", Type::Int},
            {"ItemNumber", Type::Int}, // line number 1..n; with OrderID it names the line
            {"Item", Type::Int},       // Item.ID
            {"ItemName", Type::Text},
            {"VendorPartNumber", Type::Text},
            {"ItemDescription", Type::Text},
            {"Quantity", Type::Decimal}, // yards ordered
            {"Shipped", Type::Decimal, 0, false, "0"}, // yards shipped so far, changed relatively by shipments
            {"PriceEach", Type::Money},
            {"PriceExt", Type::Money},
            {"WeightEach", Type::Decimal},
            {"WeightExt", Type::Decimal},
            {"CostEach", Type::Money},
            {"CostExt", Type::Money},
            {"Category", Type::Text},
            {"YardsPerRoll", Type::Decimal},
            {"PromiseDate", Type::Date},
            {"ExpectedShipDate", Type::Date},
            {"ItemStatus", Type::Text},
        },
        {
            {"IX_OrderItems_OrderID", {"OrderID", "ItemNumber"}},
            {"IX_OrderItems_Item", {"Item"}},
        },
    });

    out.push_back(Table{
        "SODownPayment",
        {
            {"ID", Type::Id},
            {"OrderID", Type::Int},
            {"Amount", Type::Money},
            {"PaymentMethod", Type::Text},
            {"CheckNo", Type::Text},
            {"MovedToPayment", Type::Flag, 0, true, "0"}, // 1 once a shipment turned it into a receipt
        },
        {
            {"IX_SODownPayment_OrderID", {"OrderID"}},
        },
    });

    out.push_back(Table{
        "Shipment",
        {
            {"ID", Type::Id},
            {"OrderID", Type::Int},
            {"Customer", Type::Text, kNameSize},
            {"EnteredBy", Type::Text},
            {"ShipDate", Type::Date},
            {"FOB", Type::Text},
            {"Freight", Type::Money}, // billed on this shipment; negative on a reversal
            {"Miscellaneous", Type::Money},
            {"Location", Type::Text, kNameSize},
            {"ShipMethod", Type::Text},
            {"ShipTo", Type::Text},
            {"ShipToAddress1", Type::Text},
            {"ShipToAddress2", Type::Text},
            {"ShipToCity", Type::Text},
            {"ShipToState", Type::Text},
            {"ShipToZip", Type::Text},
            {"BillTo", Type::Text},
            {"BillToAddress1", Type::Text},
            {"BillToAddress2", Type::Text},
            {"BillToCity", Type::Text},
            {"BillToState", Type::Text},
            {"BillToZip", Type::Text},
            {"TrackNumber", Type::Text},
            {"Memo", Type::Text, 250},
            {"TaxPercent", Type::Decimal},
            {"DiscountPercent", Type::Decimal},
            {"SubTotal", Type::Money},
            {"Total", Type::Money},
            {"Weight", Type::Decimal}, // skids included
            {"TotalCost", Type::Money},
            {"Skids", Type::Text}, // the number of skids as typed
            {"Revision", Type::Int, 0, false, "0"},
            {"Invoiced", Type::Flag, 0, true, "0"},
            {"InvoiceDate", Type::Date}, // the day the invoice was written, not the ship date
            // Raised by every save of the shipment
            {"RowVersion", Type::Int, 0, true, "0"},
        },
        {
            {"IX_Shipment_OrderID", {"OrderID"}},
            {"IX_Shipment_Customer", {"Customer"}},
            {"IX_Shipment_ShipDate", {"ShipDate"}},
            {"IX_Shipment_Location", {"Location"}},
        },
    });

    out.push_back(Table{
        "ShipmentItems",
        {
            {"ShipmentID", Type::Int},
            {"OrderID", Type::Int},
            {"OrderLineItem", Type::Int}, // OrderItems.ItemNumber
            {"Item", Type::Int},
            {"ItemName", Type::Text},
            {"Qty", Type::Decimal}, // yards; negative on a reversal
            {"CostExt", Type::Money},
        },
        {
            {"IX_ShipmentItems_ShipmentID", {"ShipmentID", "OrderLineItem"}},
            {"IX_ShipmentItems_OrderID", {"OrderID", "OrderLineItem"}},
            {"IX_ShipmentItems_Item", {"Item"}},
        },
    });

    out.push_back(Table{
        "ShipmentItemsDetail",
        {
            {"ID", Type::Id}, // keeps the rows of a line in the order they were written
            {"ShipmentID", Type::Int},
            {"OrderID", Type::Int},
            {"OrderLineItem", Type::Int},
            {"Rolls", Type::Decimal},
            {"YardsPerRoll", Type::Decimal},
            {"RollNumber", Type::Text}, // RollSN.ID as decimal text; empty when no roll is booked
            {"PONumber", Type::Text},
        },
        {
            // Covers the inventory rebuild's sum of Rolls x YardsPerRoll per shipment line.
            {"IX_ShipmentItemsDetail_ShipmentID", {"ShipmentID", "OrderLineItem", "Rolls", "YardsPerRoll"}},
        },
    });

    out.push_back(Table{
        "BCScanShipment",
        {
            {"OrderID", Type::Int},
            {"OrderRow", Type::Int}, // OrderItems.ItemNumber the roll was matched to
            {"SN", Type::Int},       // RollSN.ID
            {"ScannedDate", Type::DateTime},
            {"ScannedBy", Type::Text},
            {"Scanner", Type::Text},
            {"Deleted", Type::Flag, 0, true, "0"}, // 1 once used by a shipment or cleared
        },
        {
            {"IX_BCScanShipment_OrderID", {"OrderID"}},
            {"IX_BCScanShipment_SN", {"SN"}},
        },
    });

    out.push_back(Table{
        "Invoice",
        {
            {"ID", Type::Id},
            {"Shipment", Type::Int}, // Shipment.ID; one invoice per shipment
            {"OrderID", Type::Int},
            {"Customer", Type::Text, kNameSize},
            {"InvoiceDate", Type::Date},
            {"DueDate", Type::Date},
            {"Subtotal", Type::Money},
            {"Freight", Type::Money},
            {"Miscellaneous", Type::Money},
            {"Tax", Type::Decimal},      // tax percentage, not an amount
            {"Discount", Type::Decimal}, // discount percentage, not an amount
            {"Total", Type::Money},
            {"TermName", Type::Text},
            {"TermDueDays", Type::Int},
            {"TermDiscountDays", Type::Int},
            {"TermDiscount", Type::Decimal}, // early-payment discount, percent
            {"MemoField", Type::Text, 250}, // the shipment memo
            {"TotalCost", Type::Money},
            {"Revision", Type::Int, 0, false, "0"},
            {"Printed", Type::Flag, 0, true, "0"},
            {"Paid", Type::Money}, // running total of applications; empty until the first one
        },
        {
            {"IX_Invoice_Shipment", {"Shipment"}},
            {"IX_Invoice_OrderID", {"OrderID"}},
            {"IX_Invoice_Customer", {"Customer"}},
            {"IX_Invoice_InvoiceDate", {"InvoiceDate"}},
        },
    });

    out.push_back(Table{
        "ReceivePayment",
        {
            {"ID", Type::Id}, // the receipt number
            {"Customer", Type::Text, kNameSize}, // the name at the last save; renames do not reach it
            {"PaymentDate", Type::Date},
            {"Amount", Type::Money},
            {"PaymentMethod", Type::Text},
            {"ReferenceNumber", Type::Text}, // check or reference number
            {"Note", Type::Memo},
            {"Adjustment", Type::Money}, // not written: adjustments are kept on the applications
            {"EnteredBy", Type::Text},
            {"EnteredDate", Type::DateTime},
            {"EditedBy", Type::Text},
            {"EditedDate", Type::DateTime},
        },
        {
            {"IX_ReceivePayment_Customer", {"Customer"}},
            {"IX_ReceivePayment_PaymentDate", {"PaymentDate"}},
        },
    });

    out.push_back(Table{
        "Payments",
        {
            {"ID", Type::Id},
            {"ReceivePaymentID", Type::Int}, // empty on the application of a direct sale
            {"Invoice", Type::Int},          // Invoice.ID
            {"Amount", Type::Money},
            {"Adjustment", Type::Money, 0, true, "0"},
            {"EntryDate", Type::Date}, // the day the application counts on
            {"Method", Type::Text},
            {"CheckNum", Type::Text},
            {"Customer", Type::Text, kNameSize},
            {"EnteredBy", Type::Text},
        },
        {
            {"IX_Payments_ReceivePaymentID", {"ReceivePaymentID"}},
            {"IX_Payments_Invoice", {"Invoice"}},
            {"IX_Payments_Customer", {"Customer"}},
            {"IX_Payments_EntryDate", {"EntryDate"}},
        },
    });
}

} // namespace schema
