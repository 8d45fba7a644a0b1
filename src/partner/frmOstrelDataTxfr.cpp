/*
 * Defines the partner data form: three buttons, two preview boxes and a date, with each button
 * running its job under guarded. When its box is ticked, a send button builds and previews the
 * data without sending. Otherwise the send runs under a busy pointer and its message is shown
 * afterwards. The import button fetches the orders for the picked date in the same way.
 */
#include "frmOstrelDataTxfr.h"

#include "Guard.h"
#include "PartnerExchange.h"
#include "PartnerImport.h"
#include "PartnerReports.h"
#include "Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QPushButton>

namespace {

// The busy pointer for the length of a block.
struct Busy {
    // Scoped: the wait cursor is restored when the object leaves scope, including when an
    // exception leaves it.
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
};

void tell(const partner::Message& m)
{
    // A successful message gets the information icon; any other gets the warning icon.
    prompter().tell(m.text, m.title, m.ok ? Prompter::Icon::Information : Prompter::Icon::Warning);
}

} // namespace

frmOstrelDataTxfr::frmOstrelDataTxfr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOstrelDataTxfr"));
    setWindowTitle(QStringLiteral("Ostrel Data Transfer"));
    setProperty("fixedBorder", true);
    auto* grid = new QGridLayout(this);
    const auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Turned off so that pressing Enter in the form does not start a transfer.
        b->setAutoDefault(false);
        return b;
    };
    const auto check = [&](const char* name) {
        // The doubled ampersand shows a single & instead of marking a shortcut key.
        auto* c = new QCheckBox(QStringLiteral("Preview && Do Not Send"), this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    btnAvailInventory = button("btnAvailInventory", QStringLiteral("Transfer Available Inventory File to Ostrel"));
    chkPreviewAvailInv = check("chkPreviewAvailInv");
    btnExportOrderStatus = button("btnExportOrderStatus", QStringLiteral("Export && Send Order Status to Ostrel"));
    chkPreviewOrderStatus = check("chkPreviewOrderStatus");
    btnImportOrders = button("btnImportOrders", QStringLiteral("Import Orders From Ostrel"));
    dtDownloadFileDate = new QDateEdit(QDate::currentDate(), this);
    dtDownloadFileDate->setObjectName(QStringLiteral("dtDownloadFileDate"));
    dtDownloadFileDate->setCalendarPopup(true);
    grid->addWidget(btnAvailInventory, 0, 0);
    grid->addWidget(chkPreviewAvailInv, 0, 1);
    grid->addWidget(btnExportOrderStatus, 1, 0);
    grid->addWidget(chkPreviewOrderStatus, 1, 1);
    grid->addWidget(btnImportOrders, 2, 0);
    grid->addWidget(dtDownloadFileDate, 2, 1);
    connect(btnAvailInventory, &QPushButton::clicked, this, &frmOstrelDataTxfr::btnAvailInventory_Click);
    connect(btnExportOrderStatus, &QPushButton::clicked, this, &frmOstrelDataTxfr::btnExportOrderStatus_Click);
    connect(btnImportOrders, &QPushButton::clicked, this, &frmOstrelDataTxfr::btnImportOrders_Click);
}

void frmOstrelDataTxfr::btnAvailInventory_Click()
{
    guarded([&] {
        if (chkPreviewAvailInv->isChecked()) {
            Busy busy;
            partner::previewAvailInventory(
                partner::computeAvailability(partner::kPartnerCustomerId, partner::kLocation, true));
            return;
        }
        partner::Message m;
        {
            Busy busy;
            m = partner::sendAvailableInventory();
        }
        tell(m);
    });
}

void frmOstrelDataTxfr::btnExportOrderStatus_Click()
{
    guarded([&] {
        if (chkPreviewOrderStatus->isChecked()) {
            Busy busy;
            // The preview reads today's order status, not the date in the date box.
            partner::previewOrderStatus(partner::readOrderStatus(QDate::currentDate()));
            return;
        }
        partner::Message m;
        {
            Busy busy;
            m = partner::sendOrderStatus();
        }
        tell(m);
    });
}

void frmOstrelDataTxfr::btnImportOrders_Click()
{
    guarded([&] {
        partner::Message m;
        {
            Busy busy;
            m = partner::importDay(dtDownloadFileDate->date());
        }
        // A missing file for the day is shown with the prompter's default icon rather than as a
        // warning.
        if (m.title == QLatin1String("No File Found"))
            prompter().tell(m.text, m.title);
        else
            tell(m);
    });
}
