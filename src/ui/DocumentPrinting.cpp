/*
 * Prints a document by drawing it into a PDF and handing that file to printFile, or by writing the
 * PDF where the user chose. askPrint turns the print dialog into a PrintChoice and remembers the
 * printer picked; printChosen carries out a choice; printDocument builds one from the run's chosen
 * printer. The chosen printer is one static name that these functions share for the rest of the
 * run.
 */
#include "DocumentPrinting.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

namespace printing {

namespace {

QString& chosen()
{
    static QString name;
    return name;
}

// A PDF printer set to the document's pages, writing to `path`.
void preparePdf(QPrinter& pdf, const Document& document, const QString& path)
{
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    pdf.setDocName(document.title);
    pdf.setCreator(QStringLiteral("Inventory Desk"));
    pdf.setPageLayout(document.layout);
    pdf.setFullPage(document.fullPage);
}

} // namespace

QString chosenPrinter()
{
    return chosen();
}

void choosePrinter(const QString& name)
{
    chosen() = name;
}

QString currentPrinter()
{
    // When no printer has been chosen yet in this run, the result falls back to defaultPrinter().
    return chosen().isEmpty() ? defaultPrinter() : chosen();
}

Refusal writeDocument(const Document& document, const QString& path)
{
    {
        // The printer lives in its own block, so it is destroyed before the file on disk is
        // checked.
        QPrinter pdf(QPrinter::HighResolution);
        preparePdf(pdf, document, path);
        document.render(pdf);
    }
    // A missing or zero-byte file is reported as NoOutput with the file's native path.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return Refusal{Fault::NoOutput, QStringLiteral("The file %1 could not be written, so nothing was printed.")
                                            .arg(QDir::toNativeSeparators(path))};
    return {};
}

Refusal printDocument(const Document& document, int copies, const QString& printer, int* jobId, bool collate)
{
    PrintChoice choice;
    // Uses chosenPrinter, not currentPrinter, so when nothing has been chosen an empty name goes
    // on to checkPrinter in printChosen.
    choice.printer = printer.isEmpty() ? chosenPrinter() : printer;
    choice.copies = copies;
    choice.collate = collate;
    return printChosen(document, choice, jobId);
}

std::optional<PrintChoice> askPrint(const Document& document, int pageCount, QWidget* parent, const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString current = currentPrinter();
    if (!current.isEmpty())
        printer.setPrinterName(current);
    printer.setDocName(document.title);
    printer.setPageLayout(document.layout);
    QPrintDialog dialog(&printer, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // A page count turns on the page-range fields, limited to pages 1 through that count.
    if (pageCount > 0) {
        dialog.setMinMax(1, pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintChoice choice;
    // Printing to a PDF file yields an output file and leaves the remembered printer unchanged.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        choice.outputFile = printer.outputFileName();
    } else {
        choice.printer = printer.printerName();
        // The choice stays for the later prints of this run.
        choosePrinter(choice.printer);
    }
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    if (printer.printRange() == QPrinter::PageRange) {
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
    }
    // Automatic duplex is treated as long-edge; one-sided printing leaves sides at the PrintChoice
    // default.
    if (printer.duplex() == QPrinter::DuplexLongSide || printer.duplex() == QPrinter::DuplexAuto)
        choice.sides = QStringLiteral("two-sided-long-edge");
    else if (printer.duplex() == QPrinter::DuplexShortSide)
        choice.sides = QStringLiteral("two-sided-short-edge");
    return choice;
}

Refusal printChosen(const Document& document, const PrintChoice& choice, int* jobId)
{
    // jobId reads 0 whenever no job is sent, whether because of a refusal, zero copies or a file
    // write.
    if (jobId)
        *jobId = 0;
    // The file is written once, whatever the copy count.
    if (!choice.outputFile.isEmpty())
        return writeDocument(document, choice.outputFile);
    // Zero or negative copies print nothing and return no refusal.
    if (choice.copies <= 0)
        return {};
    // The printer is asked first, so that nothing is drawn for one that cannot take the job.
    QString target = choice.printer;
    // checkPrinter may replace target with the name the job is then sent to.
    if (Refusal r = checkPrinter(target, &target))
        return r;
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("invdesk-print-XXXXXX.pdf")));
    // The file is opened only to reserve a unique name, then closed so the PDF writer can write to
    // it.
    if (!file.open())
        return Refusal{Fault::NoOutput, QStringLiteral("No temporary file could be made for the print (%1), so "
                                                       "nothing was printed.").arg(file.errorString())};
    file.close();
    if (Refusal r = writeDocument(document, file.fileName()))
        return r;
    JobRequest request;
    request.printer = target;
    request.title = document.title;
    request.copies = choice.copies;
    request.collate = choice.collate;
    request.sides = choice.sides;
    // The temporary file is removed when it goes out of scope, after printFile has returned.
    return printFile(request, file.fileName(), jobId);
}

} // namespace printing
