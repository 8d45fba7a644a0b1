#pragma once
// What the tests read back from the reports the program shows and prints: a printer that records what it was
// asked, one that keeps each report as a PDF file, the text of a PDF file, the report shown in the viewer window.

#include "ReportPrinting.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace report {
class Report;
}

class RecordingPrinter : public report::PrintService {
public:
    RecordingPrinter();   // installs itself
    ~RecordingPrinter() override;

    bool setup() override;
    void print(const report::Report& report, int copies) override;
    bool printWithDialog(const report::Report& report, QWidget* parent) override;

    QStringList calls;         // "setup", "print 3", "dialog"
    QString lastReport;        // layout name of the last report printed
    bool failWith = false;     // print throws PrintError(noPrinterText())
    bool cancelSetup = false;  // the user cancels the printer choice
};

// A printer that keeps each printed report as a PDF file (a copy beside the screenshots too, when the run asks
// for them).
class PdfPrinter : public report::PrintService {
public:
    PdfPrinter();   // installs itself
    ~PdfPrinter() override;

    bool setup() override;
    void print(const report::Report& report, int copies) override;
    bool printWithDialog(const report::Report& report, QWidget* parent) override;

    QTemporaryDir dir;
    QStringList calls;   // "setup", "print LAYOUT COPIES"
    QStringList pdfs;    // the files printed, in order
};

// The text pdftotext extracts from pages of a PDF file (all pages when first is 0); empty when pdftotext is
// missing.
QString pdfText(const QString& path, int first = 0, int last = 0);
// The PDF's text with runs of blanks and line ends made one blank.
QString pdfFlatText(const QString& path);
bool havePdfToText();

// The report the viewer window shows now (nullptr when it is closed).
std::shared_ptr<const report::Report> shownReport();
// The lines of every page of the report shown in the viewer ("" when none is shown).
QString shownText();

// Company settings of the tests.
void setTestCompany();
