#include "ReportPrinting.h"

#include "Report.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace report {

namespace {

class WorkstationPrinter : public PrintService {
public:
    void setup() override
    {
        QPrintDialog dialog(&printer());
        dialog.setWindowTitle(QStringLiteral("Printer Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
        dialog.exec();
    }

    void print(const Report& report, int copies) override
    {
        QPrinter& p = printer();
        if (p.outputFormat() == QPrinter::NativeFormat && p.printerName().isEmpty()
            && QPrinterInfo::availablePrinterNames().isEmpty())
            throw ReportError(QStringLiteral("No printer is installed on this workstation, so the report could "
                                             "not be printed."));
        prepare(p, report);
        const int n = std::max(copies, 1);
        p.setCopyCount(n);
        // A printer that cannot make copies itself is sent the pages that many times.
        report.paintAll(p, p.supportsMultipleCopies() ? 1 : n);
    }

    bool printWithDialog(const Report& report, QWidget* parent) override
    {
        QPrinter& p = printer();
        prepare(p, report);
        QPrintDialog dialog(&p, parent);
        dialog.setMinMax(1, report.pageCount());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (p.printRange() == QPrinter::PageRange) {
            // Only the chosen pages, in as many copies as asked.
            QPainter painter;
            if (!painter.begin(&p))
                throw ReportError(QStringLiteral("The printer %1 could not be started.").arg(p.printerName()));
            const int from = std::max(p.fromPage(), 1) - 1;
            const int to = std::min(p.toPage(), report.pageCount()) - 1;
            for (int i = from; i <= to; ++i) {
                if (i > from)
                    p.newPage();
                report.paintPage(painter, i);
            }
            return true;
        }
        report.paintAll(p, p.supportsMultipleCopies() ? 1 : p.copyCount());
        return true;
    }

private:
    static QPrinter& printer()
    {
        static std::unique_ptr<QPrinter> printer;
        if (!printer)
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer;
    }

    static void prepare(QPrinter& p, const Report& report)
    {
        p.setFullPage(true);
        p.setPageSize(QPageSize(QPageSize::Letter));
        p.setPageOrientation(report.layout().orientation);
        p.setDocName(report.displayName());
    }
};

PrintService*& current()
{
    static PrintService* service = nullptr;
    return service;
}

} // namespace

PrintService& printService()
{
    static WorkstationPrinter workstation;
    return current() ? *current() : workstation;
}

void setPrintService(PrintService* service)
{
    current() = service;
}

} // namespace report
