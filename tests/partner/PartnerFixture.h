#pragma once
// The partner's world in small: the customer "OSTREL CONTRACT" (ID 645 for the part numbers), the
// warehouse "KVL - MS", items Canvas (CANV.60, landed cost 3) and Twill (TWIL.45, landed cost 1.5), the
// placeholder item 3833, and the sample files of this folder.

#include <QByteArray>
#include <QString>

namespace partnerfix {

void addStandardRows(bool withPlaceholder = true);
int itemId(const QString& name);
QByteArray sample(const QString& name); // a file of tests/partner
double spokenFor(const QString& item);

} // namespace partnerfix
