// Reference rows written into a new, empty database: the lists the program reads but never fills
// (permission names, user types, sale types, item statuses), the values its screens expect to find in
// the lists it does maintain (the order type "REGULAR", the states), and the house user that receives
// the orders and customers of a deleted user.

#include "SchemaDef.h"

namespace schema {

const std::vector<SeedRows>& seedRows()
{
    static const std::vector<SeedRows> rows = {
        // Every permission name the program tests; the IDs are assigned by the database.
        {"Permission", {"Name"}, {
            {"Available Inventory Report"},
            {"Bill of Lading Report"},
            {"Category Entry"},
            {"Category Listing Report"},
            {"Company Info"},
            {"Customer Entry"},
            {"Customer Listing Report"},
            {"Customer Name Change"},
            {"Customer Payments Report"},
            {"Customer Statement Report"},
            {"Customer Status Change"},
            {"Customer Type Entry"},
            {"Customers Entered By Date Report"},
            {"Delete Location"},
            {"Delete Payments"},
            {"Delete User"},
            {"Discontinued Item Detail Report"},
            {"Inventory Adjustment"},
            {"Inventory And Order Status Report"},
            {"Inventory Count"},
            {"Inventory Re-Order Report"},
            {"Inventory Roll Split"},
            {"Invoice Navigator"},
            {"Invoice Report"},
            {"Item Detail Report"},
            {"Item Detail Report - Weight & Yards"},
            {"Item Entry"},
            {"Item History Navigator"},
            {"Item History Report"},
            {"Item Name Change"},
            {"Item Navigator"},
            {"Item Price List Report"},
            {"Items Entered By Date Report"},
            {"Location Entry"},
            {"Location Listing Report"},
            {"Open Invoices Report"},
            {"Order Entry"},
            {"Order Navigator"},
            {"Order Type Entry"},
            {"Packing Slip Report"},
            {"Paymentmethod Entry"},
            {"Pick Ticket Report"},
            {"ProductCategoryForContainer Entry"},
            {"Purchase Order Entry"},
            {"Purchase Order Navigator"},
            {"Purchase Order Report"},
            {"Purchasing Reports"},
            {"Rebuild Inventory Numbers"},
            {"Receive Payment"},
            {"Sales By Customer"},
            {"Sales By Item"},
            {"Sales By Rep"},
            {"Sales Order Report"},
            {"Sales Rep Listing Report"},
            {"Sales Return Report"},
            {"Sales Type Listing Report"},
            {"Shipment Detail Report"},
            {"Shipment Entry"},
            {"Shipment Navigator"},
            {"Shipmethod Entry"},
            {"State Entry"},
            {"Terms Entry"},
            {"Terms Listing Report"},
            {"Territory Entry"},
            {"Update Weights And Yards On Open Orders"},
            {"User Entry"},
            {"User/Privilege Listing Report"},
            {"Vendor Entry"},
            {"Vendor Listing Report"},
            {"Vendor Name Change"},
            {"Zone Entry"},
        }},

        {"UserType", {"Name"}, {
            {"Admin"},  // holds every permission
            {"Sales Rep"},
            {"User"},
        }},

        // "Regular" prices at the warehouse price and landed cost; any other sale type at FOB price and
        // factory cost.
        {"SalesType", {"Name"}, {
            {"Regular"},
            {"Container"},
        }},

        // Line statuses the program sets itself: partner orders and shipped lines.
        {"ItemStatus", {"Name"}, {
            {"CONFIRMED-IN STOCK"},
            {"IN TRANSIT-SHIPPED"},
        }},

        // "REGULAR" is every new order's default; order entry picks "OSTREL - DROP SHIP" for the partner's
        // customers.
        {"OrderType", {"Name"}, {
            {"REGULAR"},
            {"OSTREL - DROP SHIP"},
        }},

        // The fifty states and the District of Columbia, by postal code.
        {"State", {"State"}, {
            {"AL"}, {"AK"}, {"AZ"}, {"AR"}, {"CA"}, {"CO"}, {"CT"}, {"DE"}, {"DC"}, {"FL"},
            {"GA"}, {"HI"}, {"ID"}, {"IL"}, {"IN"}, {"IA"}, {"KS"}, {"KY"}, {"LA"}, {"ME"},
            {"MD"}, {"MA"}, {"MI"}, {"MN"}, {"MS"}, {"MO"}, {"MT"}, {"NE"}, {"NV"}, {"NH"},
            {"NJ"}, {"NM"}, {"NY"}, {"NC"}, {"ND"}, {"OH"}, {"OK"}, {"OR"}, {"PA"}, {"RI"},
            {"SC"}, {"SD"}, {"TN"}, {"TX"}, {"UT"}, {"VT"}, {"VA"}, {"WA"}, {"WV"}, {"WI"},
            {"WY"},
        }},

        // User 34 takes over the orders and customers of every deleted user. It never logs in: it is
        // inactive, and the login refuses an empty password.
        {"User", {"ID", "Name", "Username", "Password", "Type", "Inactive"}, {
            {"34", "House Account", "house", "", "User", "1"},
        }},
    };
    return rows;
}

} // namespace schema
