#pragma once
// Helpers of the report tests: a printer that records what it was asked, the text of a PDF file, the report
// shown in the viewer window.

#include "ReportPrinting.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace report {
class Report;
}

class RecordingPrinter : public report::PrintService {
public:
    RecordingPrinter();   // installs itself
    ~RecordingPrinter() override;

    void setup() override;
    void print(const report::Report& report, int copies) override;
    bool printWithDialog(const report::Report& report, QWidget* parent) override;

    QStringList calls;         // "setup", "print 3", "dialog"
    QString lastReport;        // layout name of the last report printed
    bool failWith = false;     // print throws PrintError(noPrinterText())
};

// The text pdftotext extracts from pages of a PDF file (all pages when first is 0); empty when pdftotext is
// missing.
QString pdfText(const QString& path, int first = 0, int last = 0);
bool havePdfToText();

// The report the viewer window shows now (nullptr when it is closed).
std::shared_ptr<const report::Report> shownReport();

// Company settings of the tests.
void setTestCompany();
