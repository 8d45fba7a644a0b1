#pragma once
// What the tests of every folder read and build the same way: values and counts of a query, grants, a table
// taken away for the length of a block, and the stock rows and locations most fixtures need. The builders of
// one folder's own rows stay in that folder's fixture, in the same namespace.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "TableAway.h"

#include <initializer_list>

namespace fixture {

// The first column of the first row as text ("" for null or no row).
QString value(const QString& sql, std::initializer_list<QVariant> params = {});
// The first column of the first row as a whole number (a COUNT(*)).
int count(const QString& sql, std::initializer_list<QVariant> params = {});

// Grants the logged-in user one more permission.
void grant(const QString& permission);

int addLocation(const QString& name);
void addStock(int itemId, const QString& location, const QVariant& quantity = QVariant(0),
              const QVariant& spokenFor = QVariant(0), const QVariant& onOrder = QVariant(0));

// Every stock row as "item@location quantity/spokenFor/onOrder" (empty figures as 0), by item and location.
QStringList stockFigures();
// Runs the inventory rebuild and says whether it left every stock figure as it was; when not, the figures
// before and after are printed.
bool rebuildKeepsStock();

// Lets the windows closed so far be deleted (they close by deleting themselves later).
void flushClosedWindows();

} // namespace fixture
