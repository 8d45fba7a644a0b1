#pragma once
// The frame of the two single-shipment document dialogs (frmPackingSlipRpt, frmBOLRpt): a list of the
// shipments dated on or after the user's access date, newest first, from which typed digits choose
// (type-ahead); OK tests the dialog's permission and a choice, produces the document and closes the dialog.

#include <QWidget>

class QComboBox;
class QPushButton;

class ShipmentChoiceDialog : public QWidget {
    Q_OBJECT
public:
    void btnOK_Click();
    void btnCancel_Click();

    // The shipment IDs the list offers: dated on or after the access date, highest first.
    static QStringList shipments();

protected:
    ShipmentChoiceDialog(const QString& caption, const QString& permission, QWidget* parent);
    // Produces the document of the chosen shipment.
    virtual void produce(const QString& shipmentId) = 0;

private:
    QString permission_;
    QComboBox* cmbShipment;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
