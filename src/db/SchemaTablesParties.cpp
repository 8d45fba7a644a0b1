// Tables of customers, vendors and the reference lists: customers with their retained prices, vendors,
// payment terms, ship methods, zones, territories, states, payment methods, customer types and order types.
// Every other table stores these by their name text (a customer's sales rep is a user ID), so each
// list is a single text column that is both the value and its key.

#include "SchemaDef.h"

namespace schema {

namespace {

// A name that other rows refer to by its text and whose entry box sets no limit: long enough for any name a
// user types, short enough to be an index key on every engine.
constexpr int NameSize = 255;
constexpr int StateSize = 20;     // a state code; the state list refuses longer values
constexpr int PhoneSize = 14;     // "(###) ###-####" as a masked box keeps it
constexpr int UserNameSize = 50;  // a login name, as stamped into the entered-by columns

} // namespace

void appendPartyTables(std::vector<Table>& out)
{
    // Customers, referred to by Name everywhere except ItemCustomerPartNumber.
    out.push_back({"Customer",
        {
            {"ID", Type::Id},
            {"Name", Type::Text, NameSize, true},
            {"Address1", Type::Text, 50},
            {"Address2", Type::Text, 50},
            {"City", Type::Text, 50},
            {"State", Type::Text, StateSize},
            {"Zip", Type::Text, 50},
            {"Contact", Type::Text, 50},
            {"Phone", Type::Text, 50},
            {"Fax", Type::Text, 50},
            {"Email", Type::Text, 50},
            {"TaxID", Type::Text, 50},
            {"TaxRate", Type::Decimal},  // default tax percentage of the customer's orders
            {"Discounts", Type::Decimal},  // default discount percentage
            {"Terms", Type::Text, NameSize},  // a Term.Name
            {"SalesRep", Type::Int},  // a User.ID
            {"Zone", Type::Text, NameSize},
            {"CustomerType", Type::Text, NameSize},
            {"CreditLimit", Type::Money},  // 0 = none given
            {"OceanFreightRate", Type::Money},
            {"FreightAcct", Type::Text},
            {"Memo", Type::Memo},
            {"Memo2", Type::Memo},
            {"Notes", Type::Memo},
            {"Inactive", Type::Flag, 0, true, "0"},
            {"RetainItemPrice", Type::Flag, 0, true, "0"},  // line prices come from CustomerPriceHistory
            {"BillTo", Type::Text, NameSize},  // takes the customer's name on "Same as Above"
            {"BillAddress1", Type::Text, 50},
            {"BillAddress2", Type::Text, 50},
            {"BillCity", Type::Text, 50},
            {"BillState", Type::Text, StateSize},
            {"BillZip", Type::Text, 50},
            {"BillContact", Type::Text, 50},
            {"BillPhone", Type::Text, 50},
            {"BillFax", Type::Text, 50},
            {"ShipTo", Type::Text, NameSize},  // takes the customer's name on "Same as Above"
            {"ShipAddress1", Type::Text, 50},
            {"ShipAddress2", Type::Text, 50},
            {"ShipCity", Type::Text, 50},
            {"ShipState", Type::Text, StateSize},
            {"ShipZip", Type::Text, 50},
            {"ShipContact", Type::Text, 50},
            {"ShipPhone", Type::Text, 50},
            {"ShipFax", Type::Text, 50},
            {"DateEntered", Type::DateTime},
            {"EnteredBy", Type::Text, UserNameSize},  // the user who saved the customer last
        },
        {
            {"UX_Customer_Name", {"Name"}, true},
            {"IX_Customer_SalesRep", {"SalesRep"}},
            {"IX_Customer_Zone", {"Zone"}},
            {"IX_Customer_CustomerType", {"CustomerType"}},
            {"IX_Customer_ShipState", {"ShipState"}},
            {"IX_Customer_DateEntered", {"DateEntered"}},
        }});

    // Vendors, referred to by Name (Item.Vendor, PurchaseOrder.Vendor, RollSN.Vendor).
    out.push_back({"Vendor",
        {
            {"ID", Type::Id},
            {"Name", Type::Text, NameSize, true},
            {"Address1", Type::Text, 50},
            {"Address2", Type::Text, 50},
            {"City", Type::Text, 50},
            {"State", Type::Text, StateSize},
            {"Zip", Type::Text, 50},
            {"Country", Type::Text, 50},
            {"Phone", Type::Text, PhoneSize},
            {"Fax", Type::Text, PhoneSize},
            {"Email", Type::Text, 50},
            {"Website", Type::Text, 50},
        },
        {
            {"UX_Vendor_Name", {"Name"}, true}, // purchase orders and items refer to a vendor by its name
        }});

    // A customer's own prices per item, kept by customer name; at most one row per customer and item.
    out.push_back({"CustomerPriceHistory",
        {
            {"Customer", Type::Text, NameSize, true},
            {"ItemID", Type::Int, 0, true},
            {"WarehousePrice", Type::Money},  // price for sale type "Regular"
            {"FOBPrice", Type::Money},  // price for every other sale type
            {"Modified", Type::DateTime},
        },
        {
            {"UX_CustomerPriceHistory_Customer_ItemID", {"Customer", "ItemID"}, true},
        }});

    // Payment terms, referred to by Name; invoices copy the figures.
    out.push_back({"Term",
        {
            {"Name", Type::Text, NameSize, true},
            {"Description", Type::Text, 255},
            {"DueDays", Type::Int},
            {"DiscountDays", Type::Int},  // 0 when the term grants no discount
            {"Discount", Type::Decimal},  // early-payment discount in percent
        },
        {
            {"IX_Term_Name", {"Name"}},
        }});

    // Ship methods; the list may hold the same name twice.
    out.push_back({"ShipMethod",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"IX_ShipMethod_Name", {"Name"}},
        }});

    out.push_back({"Zone",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"UX_Zone_Name", {"Name"}, true},
        }});

    out.push_back({"Territory",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"UX_Territory_Name", {"Name"}, true},
        }});

    out.push_back({"State",
        {
            {"State", Type::Text, StateSize, true},
        },
        {
            {"UX_State_State", {"State"}, true},
        }});

    // Payment methods of down payments and payment adjustments.
    out.push_back({"PaymentType",
        {
            {"PaymentType", Type::Text, NameSize, true},
        },
        {
            {"UX_PaymentType_PaymentType", {"PaymentType"}, true},
        }});

    out.push_back({"CustomerType",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"UX_CustomerType_Name", {"Name"}, true},
        }});

    out.push_back({"OrderType",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"UX_OrderType_Name", {"Name"}, true},
        }});
}

} // namespace schema
