#include "GenerateRolls.h"

#include "Db.h"

namespace bench {

void fillRollTexts()
{
    db::Transaction t;
    db::execute(QStringLiteral("UPDATE Item SET Description = Name || ' 60in', Category = 'Fabric' "
                               "WHERE Description IS NULL"));
    db::execute(QStringLiteral(
        "UPDATE RollSN SET ItemName = (SELECT Name FROM Item WHERE Item.ID = RollSN.ItemID), "
        "Description = (SELECT Name FROM Item WHERE Item.ID = RollSN.ItemID) || ' 60in', CategoryName = 'Fabric', "
        "WarehouseLocation = 'A' || (ID % 40) || '-' || (ID % 7), ReceiverNumber = 'R' || POID, ALU = ID, "
        "PrintedBy = 'ann', PrintedDate = '2023-04-01 10:15:00', Vendor = 'Acme Mills' WHERE ItemName IS NULL"));
    t.commit();
}

} // namespace bench
