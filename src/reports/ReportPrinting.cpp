/*
 * Provides the workstation's print service and the switch that replaces it. documentOf wraps a
 * Report in a printing::Document whose render callback draws either every page through
 * Report::paintAll or a chosen page range page by page. WorkstationPrinter builds such documents
 * for a plain print and for the dialog print, and turns a refusal from the print layer into
 * PrintError. printService() returns the service given to setPrintService when there is one, else
 * one WorkstationPrinter kept for the whole run.
 */
#include "ReportPrinting.h"

#include "DocumentPrinting.h"
#include "Report.h"
#include "ReportError.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace report {

namespace {

// The report's pages as one document for the print service; from and to (1-based) limit it to a page range.
printing::Document documentOf(const Report& report, int from = 0, int to = 0)
{
    printing::Document document;
    document.title = report.displayName();
    // Zero page margins: the report's bands already carry the layout's margins in their positions.
    document.layout = QPageLayout(QPageSize(QPageSize::Letter), report.layout().orientation, QMarginsF());
    document.fullPage = true;
    // The callback holds the report by reference, so the report must outlive the document's
    // printing.
    document.render = [&report, from, to](QPrinter& printer) {
        if (from <= 0) {
            report.paintAll(printer, 1);
            return;
        }
        QPainter painter;
        if (!painter.begin(&printer))
            throw ReportError(QStringLiteral("The pages to print could not be drawn."));
        // Pages are 1-based for the caller and 0-based for paintPage, and the last is clamped to
        // the page count; e.g. from 2 to 9 on a 5-page report draws indexes 1 to 4.
        const int first = std::max(from, 1) - 1;
        const int last = std::min(to, report.pageCount()) - 1;
        for (int i = first; i <= last; ++i) {
            // newPage goes only between pages, so no blank page leads the job.
            if (i > first)
                printer.newPage();
            report.paintPage(painter, i);
        }
    };
    return document;
}

class WorkstationPrinter : public PrintService {
public:
    bool setup() override
    {
        QPrinter p(QPrinter::HighResolution);
        const QString current = printing::currentPrinter();
        if (!current.isEmpty())
            p.setPrinterName(current);
        QPrintDialog dialog(&p);
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Only a real printer's name is kept as the choice; output to a file leaves the stored
        // printer as it was.
        if (p.outputFormat() == QPrinter::NativeFormat)
            printing::choosePrinter(p.printerName());
        return true;
    }

    void print(const Report& report, int copies) override
    {
        if (copies <= 0)
            return;
        if (const printing::Refusal r = printing::printDocument(documentOf(report), copies))
            throw PrintError(r.text);
    }

    bool printWithDialog(const Report& report, QWidget* parent) override
    {
        const auto choice = printing::askPrint(documentOf(report), report.pageCount(), parent);
        if (!choice)
            return false;
        // A second document is built for the chosen page range; the first one only fed the dialog.
        if (const printing::Refusal r = printing::printChosen(documentOf(report, choice->fromPage, choice->toPage), *choice))
            throw PrintError(r.text);
        return true;
    }
};

// The pointer is returned by reference so setPrintService can assign it; it starts null.
PrintService*& current()
{
    static PrintService* service = nullptr;
    return service;
}

} // namespace

PrintService& printService()
{
    static WorkstationPrinter workstation;
    // With no service set, the one WorkstationPrinter built on first call serves.
    return current() ? *current() : workstation;
}

void setPrintService(PrintService* service)
{
    current() = service;
}

} // namespace report
