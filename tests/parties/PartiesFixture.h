#pragma once
// Small fixtures for the customer, vendor and reference-list tests: reference values, a sales rep, grants,
// customers, invoices with payments, and the flushing of closed windows.

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include "Rows.h"

namespace fixture {

// The lists a customer needs: terms "Net 30", zone "East", customer type "Retail", a sales rep "Sam Rep"
// (returned: the rep's user ID).
int referenceValues();
// A customer row with the required fields filled; returns its ID.
int customer(const QString& name, int salesRep = 0);
// An invoice of the customer; returns its ID.
int invoice(const QString& customer, const QDate& due, const QVariant& total);
// A payment application on an invoice.
void payment(int invoiceId, const QVariant& amount, const QVariant& adjustment, const QString& customer = {});
// An item; returns its ID.
int item(const QString& name, const QVariant& warehousePrice = {}, const QVariant& fobPrice = {},
         const QString& vendor = {});

// A test class of customers and vendors: each test starts from no open window, an emptied database, "ann"
// logged in and the reference values (`rep` the sales rep), and ends with its windows closed and gone.
class PartiesTest : public QObject {
    Q_OBJECT
protected:
    int rep = 0;

private slots:
    void init();
    void cleanup();
};

} // namespace fixture
