// Tables of the core and of the item side: company settings, users and their permissions, the pick lists
// that are filled outside the program (user types, sale types, item statuses), items with their
// continuity, kits, categories, customer part numbers, and stock locations.
// Customers, vendors, locations, categories and kits are referred to by their name text everywhere, so the
// columns holding such names share one size; the few references by number (a user's default location, the
// customer of a part number) are plain integers.

#include "SchemaDef.h"

namespace schema {

namespace {

// A name that other rows refer to by its text and whose entry box sets no limit: long enough for any name a
// user types, short enough to be an index key on every engine.
constexpr int NameSize = 255;
constexpr int StateSize = 20;     // a state code; the state list refuses longer values
constexpr int PhoneSize = 14;     // "(###) ###-####" as a masked box keeps it
constexpr int UserNameSize = 50;  // a login name, as stamped into the entered-by and edited-by columns

} // namespace

void appendCoreAndItemTables(std::vector<Table>& out)
{
    // The one company-settings row; it has no key of its own.
    out.push_back({"Company", {
        {"Name", Type::Text, 50},
        {"Address1", Type::Text, 50},
        {"Address2", Type::Text, 50},
        {"City", Type::Text, 50},
        {"State", Type::Text, StateSize},
        {"Zip", Type::Text, 50},
        {"Phone", Type::Text, PhoneSize},
        {"Fax", Type::Text, PhoneSize},
        {"Email", Type::Text, 50},
        {"Website", Type::Text, 50},
        {"TaxID", Type::Text, 50},
        {"Logo", Type::Text, 50},
        {"KeyPressDelay", Type::Real},  // seconds within which typed keys extend a combo box search
        {"ImageDirectory", Type::Text, 250},  // folder of the item pictures, ending in a backslash
        {"SalesOrderFooter", Type::Text, 250},
        {"InvoiceFooter", Type::Text, 250},
        {"PackingSlipFooter", Type::Text, 250},
        {"AcknowledgementFooter", Type::Text, 250},
        {"SalesOrderPrintQty", Type::Int},
        {"InvoicePrintQty", Type::Int},
        {"PackingSlipPrintQty", Type::Int},
        {"PickTicketPrintQty", Type::Int},
        {"ReqEmailAddress", Type::Text, 250},  // shown as "Email Notification"
        // Always 1: its unique index holds the table to one row, however many workstations save it first.
        {"OneRow", Type::Flag, 0, true, "1"},
    },
    {
        {"UX_Company_OneRow", {"OneRow"}, true},
    }});

    // Users: logins, sales reps (Orders.SalesRep, Customer.SalesRep hold the ID) and web accounts.
    out.push_back({"User",
        {
            {"ID", Type::Id},
            {"Name", Type::Text, NameSize, true},  // the key the user form finds a user by
            {"Username", Type::Text, UserNameSize},
            {"Password", Type::ExactText, 50},
            {"Type", Type::Text, NameSize},  // a UserType.Name: "Admin", "Sales Rep", "User"
            {"Territory", Type::Text, NameSize},
            {"Address1", Type::Text, 50},
            {"Address2", Type::Text, 50},
            {"City", Type::Text, 50},
            {"State", Type::Text, StateSize},
            {"Zip", Type::Text, 50},
            {"Phone", Type::Text, PhoneSize},
            {"Fax", Type::Text, PhoneSize},
            {"Email", Type::Text, 50},
            {"Inactive", Type::Flag, 0, true, "0"},
            {"AccessDate", Type::Date},  // earliest date the user may see; empty means 1/1/2000
            {"DefaultLocationID", Type::Int},  // a Location.ID
            {"DefaultSalesType", Type::Text, NameSize},
            {"SalesOrderPrintQty", Type::Int},  // the four copy counts: empty means the company's
            {"InvoicePrintQty", Type::Int},
            {"PackingSlipPrintQty", Type::Int},
            {"PickTicketPrintQty", Type::Int},
            {"WebPermission", Type::Text},  // "None", "WebAdmin", "WebSalesRep" or "WebCustomer"
            {"DateEntered", Type::Date},
        },
        {
            {"IX_User_Name", {"Name"}},
            // The login finds a user by the user name: two users never share one (empty ones aside).
            {"UX_User_Username", {"Username"}, true, "Username IS NOT NULL AND Username <> ''"},
            {"IX_User_Type", {"Type"}},
            {"IX_User_DefaultLocationID", {"DefaultLocationID"}},
        }});

    // Permission names; filled outside the program.
    out.push_back({"Permission",
        {
            {"ID", Type::Id},
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"IX_Permission_Name", {"Name"}},
        }});

    // One row per permission granted to a user.
    out.push_back({"UserPermission",
        {
            {"UserID", Type::Int, 0, true},
            {"PermissionID", Type::Int, 0, true},
        },
        {
            {"UX_UserPermission_UserID_PermissionID", {"UserID", "PermissionID"}, true},
        }});

    // User types; filled outside the program.
    out.push_back({"UserType",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"IX_UserType_Name", {"Name"}},
        }});

    // The customers (by name) that a web user may see.
    out.push_back({"WebUserCustomers",
        {
            {"UserID", Type::Int, 0, true},
            {"CustomerName", Type::Text, NameSize, true},
        },
        {
            {"IX_WebUserCustomers_UserID_CustomerName", {"UserID", "CustomerName"}},
        }});

    // Sale types ("Regular", "Container" ...); filled outside the program.
    out.push_back({"SalesType",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"IX_SalesType_Name", {"Name"}},
        }});

    // Status words of sales order lines; filled outside the program.
    out.push_back({"ItemStatus",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"IX_ItemStatus_Name", {"Name"}},
        }});

    // Items; costs and prices are per yard, as is the weight.
    out.push_back({"Item",
        {
            {"ID", Type::Id},
            {"Name", Type::Text, 50, true},
            {"Category", Type::Text, NameSize},  // a Category.Name
            {"Description", Type::Text, 255},
            {"Vendor", Type::Text, NameSize},  // a Vendor.Name, or "Other" once the vendor is deleted
            {"VendorPartNumber", Type::Text, 50},
            {"FactoryCost", Type::Money},
            {"LandedCost", Type::Money},
            {"FOBPrice", Type::Money},
            {"WarehousePrice", Type::Money},
            {"Weight", Type::Decimal},
            {"YardsPerRoll", Type::Decimal},
            {"ReorderPoint", Type::Decimal},
            {"Inactive", Type::Flag, 0, true, "0"},
            {"NonInventory", Type::Flag, 0, true, "0"},
            {"Discontinued", Type::Flag, 0, true, "0"},
            {"NonRoll", Type::Flag, 0, false, "0"},  // null reads as 0
            {"HideOnPS", Type::Flag, 0, false, "0"},  // left off packing slips and bills of lading; null reads as 0
            {"BinLocation", Type::Text, 100},
            {"Notes", Type::Memo},
            {"Image", Type::Text, 255},  // file name of the picture in the pictures folder
            {"ImageBlob", Type::Blob},  // the picture 150 pixels wide
            {"DateEntered", Type::Date},
            {"EnteredBy", Type::Text, UserNameSize},  // the user who saved the item last
        },
        {
            {"UX_Item_Name", {"Name"}, true},
            {"IX_Item_Category", {"Category"}},
            {"IX_Item_Vendor", {"Vendor"}},
            {"IX_Item_DateEntered", {"DateEntered"}},
        }});

    // Which customer carries an item, and for which period.
    out.push_back({"ItemContinuity",
        {
            {"ID", Type::Id},
            {"ItemID", Type::Int, 0, true},
            {"Customer", Type::Text, NameSize, true},  // a Customer.Name as it stood when saved
            {"StartDate", Type::Text},  // as typed: readers take it as a date only when it is one
            {"EndDate", Type::Text},
            {"Notes", Type::Memo},
            {"EnteredBy", Type::Text, UserNameSize},
            {"EnteredDate", Type::DateTime},
            {"EditedBy", Type::Text, UserNameSize},
            {"EditedDate", Type::DateTime},
        },
        {
            {"IX_ItemContinuity_ItemID", {"ItemID"}},
            {"IX_ItemContinuity_Customer", {"Customer"}},
        }});

    // Stock locations and ship-from sites, referred to by name.
    out.push_back({"Location",
        {
            {"ID", Type::Id},
            {"Name", Type::Text, NameSize, true},
            {"Description", Type::Memo},
            {"Address1", Type::Text},
            {"Address2", Type::Text},
            {"City", Type::Text},
            {"State", Type::Text, StateSize},
            {"Zip", Type::Text},
            {"InActive", Type::Flag, 0, true, "0"},
        },
        {
            {"UX_Location_Name", {"Name"}, true},
        }});

    // Kits: named groups of items that an order expands into lines.
    out.push_back({"Kit",
        {
            {"KitName", Type::Text, NameSize, true},
            {"DateAdded", Type::Date},  // the day of the last save
            {"Status", Type::Text},  // "Active" or "InActive"
        },
        {
            {"UX_Kit_KitName", {"KitName"}, true},
        }});

    // Members of a kit; an item may be a member more than once.
    out.push_back({"KitItems",
        {
            {"KitName", Type::Text, NameSize, true},
            {"ItemID", Type::Int, 0, true},
        },
        {
            {"IX_KitItems_KitName", {"KitName"}},
            {"IX_KitItems_ItemID", {"ItemID"}},
        }});

    // Item categories (Item.Category holds the name).
    out.push_back({"Category",
        {
            {"Name", Type::Text, NameSize, true},
        },
        {
            {"IX_Category_Name", {"Name"}},
        }});

    // Product categories of container orders (Orders.ProductCategory holds the name).
    out.push_back({"ProductCategoryForContainer",
        {
            {"ProductCategory", Type::Text, NameSize, true},
        },
        {
            {"IX_ProductCategoryForContainer_ProductCategory", {"ProductCategory"}},
        }});

    // A customer's own codes for an item; the customer is held by its ID here, not by its name.
    out.push_back({"ItemCustomerPartNumber",
        {
            {"ID", Type::Id},
            {"ItemID", Type::Int, 0, true},
            {"CustomerID", Type::Int, 0, true},
            {"CustomerPartNumber1", Type::Text, NameSize},
            {"CustomerPartNumber2", Type::Text, NameSize},
            {"CustomerPartNumber3", Type::Text, NameSize},
            {"EnteredBy", Type::Text, UserNameSize},
            {"EnteredDate", Type::DateTime},
            {"EditedBy", Type::Text, UserNameSize},
            {"EditedDate", Type::DateTime},
        },
        {
            {"IX_ItemCustomerPartNumber_CustomerID_ItemID", {"CustomerID", "ItemID"}},
            {"IX_ItemCustomerPartNumber_ItemID", {"ItemID"}},
            {"IX_ItemCustomerPartNumber_PartNumbers", {"CustomerPartNumber1", "CustomerPartNumber2"}},
        }});
}

} // namespace schema
