#pragma once
// The shipment browser's "Print" dialog ("Print Selection"): for every shipment selected in the browser, its
// packing slip, its bill of lading and its invoice, each kind on request with its own number of copies,
// straight to the printer: all packing slips first, then the bills of lading, then the invoices. It prints
// only while the browser is open. A shipment without an invoice, or a copy count that is not a whole
// number of 0 or more, is reported once the rest has been printed.

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmShipPrint : public QWidget {
    Q_OBJECT
public:
    explicit frmShipPrint(QWidget* parent = nullptr);

    void btnPrint_Click();
    void btnCancel_Click();

private:
    void buildControls();
    // One kind of document for the selected shipments; what could not be printed is added to `problems`.
    void PrintPackingSlipCopies(QStringList& problems);
    void PrintBOLCopies(QStringList& problems);
    void PrintInvoiceCopies(QStringList& problems);
    // The copy box's count (an empty box becomes "1"); false, with the problem added, when it is no whole number
    // of 0 or more.
    bool copies(QLineEdit* box, const QString& kind, QStringList& problems, int* count);

    QCheckBox* chkPackingSlip;
    QLineEdit* txtPackingSlipQty;
    QCheckBox* chkBillofLading;
    QLineEdit* txtBOLQty;
    QCheckBox* chkInvoice;
    QLineEdit* txtInvoiceQty;
    QPushButton* btnPrint;
    QPushButton* btnCancel;
};
