#pragma once
// Small builders for the rows the shared routines read: orders and lines, shipments with their roll detail,
// invoices and payments, purchase orders and receipts, rolls and stock rows. Each returns the new identity
// where the table has one. An invalid QVariant() stores an empty (NULL) value.

#include "Money.h"
#include "Rows.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace fixture {

Money money(const char* text);
// An exact amount or quantity as the database stores it; null for the empty text.
QVariant amount(const QString& text);

int addItem(const QString& name, bool nonRoll = false, const QVariant& weight = QVariant(),
            const QVariant& yardsPerRoll = QVariant());

int addOrder(const QString& location = QStringLiteral("Main"), const QString& status = QStringLiteral("Open"),
             const QVariant& total = QVariant(), const QString& customer = QStringLiteral("Acme Fabrics"));
void addOrderLine(int orderId, int lineNumber, int itemId, const QVariant& quantity, const QVariant& priceEach = QVariant(),
                  const QVariant& shipped = QVariant(0));

int addShipment(int orderId, const QString& location = QStringLiteral("Main"));
void addShipmentLine(int shipmentId, int orderId, int lineNumber, const QVariant& qty, int itemId = 0);
void addShipmentDetail(int shipmentId, int orderId, int lineNumber, const QVariant& rolls, const QVariant& yardsPerRoll);

struct InvoiceParts {
    QVariant subtotal = QVariant();
    QVariant freight = QVariant(0);
    QVariant miscellaneous = QVariant(0);
    QVariant tax = QVariant(0);
    QVariant discount = QVariant(0);
    QVariant total = QVariant();
    QVariant revision = QVariant(0);
};
int addInvoice(int orderId, const QVariant& shipmentId, const InvoiceParts& parts = {},
               const QString& customer = QStringLiteral("Acme Fabrics"), const QDate& invoiceDate = QDate(2024, 1, 15),
               const QDate& dueDate = QDate(2024, 2, 14));
int addReceipt(const QDate& paymentDate, const QString& customer = QStringLiteral("Acme Fabrics"));
void addPayment(int invoiceId, const QVariant& amount, const QVariant& adjustment = QVariant(0),
                const QVariant& receiptId = QVariant());

int addPurchaseOrder(const QString& shipTo = QStringLiteral("Main"), const QString& status = QStringLiteral("Open"));
void addPurchaseOrderLine(int po, int lineNumber, int itemId, const QVariant& quantity, const QVariant& received = QVariant(0));
void addReceipt(int po, int lineNumber, const QVariant& received);

void addRoll(int itemId, const QString& location, const QVariant& yards, bool received = true, bool shipped = false,
             bool deleted = false);

// A column of one row as money or as a 4-place quantity; text for anything else.
Money moneyAt(const QString& sql, std::initializer_list<QVariant> values = {});
QString textAt(const QString& sql, std::initializer_list<QVariant> values = {});

} // namespace fixture
