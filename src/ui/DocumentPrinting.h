#pragma once
// Printing a document of pages (a report, a grid) on the workstation's printer through the print service:
// the pages are drawn once into a PDF and handed to the printer's queue as one job with its copy count, so that
// the queue makes the copies. Which printer: the one a printer setup or a print dialog chose in this run,
// else the system's default printer.
//
// Before anything is drawn the printer is asked whether it can take the job (there, not stopped, taking
// jobs); a refusal says why in one plain sentence and nothing is sent.

#include "PrintQueue.h"

#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace printing {

// The printer chosen for this run (empty: the system's default printer).
QString chosenPrinter();
void choosePrinter(const QString& name);
// The printer a print would use now: the chosen one, else the default (empty when there is none).
QString currentPrinter();

struct Document {
    QString title;      // the job's name in the queue
    QPageLayout layout; // page size, orientation and margins
    bool fullPage = true; // the layout's margins are drawn by the document itself
    // Draws every page once on the printer given (a PDF printer set to the layout); throws on failure.
    std::function<void(QPrinter&)> render;
};

// Prints the document with `copies` copies (collated), asking nothing. With 0 or fewer copies nothing is drawn
// or sent. `printer` empty: currentPrinter(). `jobId` receives the queue's job number.
Refusal printDocument(const Document& document, int copies, const QString& printer = {}, int* jobId = nullptr,
                      bool collate = true);

// Draws the document into a PDF file (the print dialog's "print to file", a saved copy).
Refusal writeDocument(const Document& document, const QString& path);

// What the user chose in the print dialog.
struct PrintChoice {
    QString printer;    // empty when printing to a file
    QString outputFile; // the file chosen instead of a printer
    int copies = 1;
    bool collate = true;
    int fromPage = 0;   // 1-based page range; 0 for every page
    int toPage = 0;
    QString sides;      // "two-sided-long-edge" when duplex was chosen, else empty
};

// Shows the print dialog (printer, copies, pages) for a document of `pageCount` pages, set to the current
// printer; nullopt when the user cancelled. A pageCount of 0 offers no page range.
std::optional<PrintChoice> askPrint(const Document& document, int pageCount, QWidget* parent,
                                    const QString& title = {});

// Prints what the dialog chose: to its file, or to its printer with its copies (0 or fewer: nothing). The
// document draws the chosen page range itself.
Refusal printChosen(const Document& document, const PrintChoice& choice, int* jobId = nullptr);

// The title of the message that tells a print failure.
inline const QString kPrintErrorTitle = QStringLiteral("Print Error");

} // namespace printing
