#pragma once
// Search boxes whose text is looked for anywhere in a column, by a condition written "LIKE ? ESCAPE '!'".

#include <QString>

// The LIKE pattern that finds `part` anywhere in a text: the %, _, [ and ! the user typed are taken as
// themselves.
QString LikeContains(const QString& part);
