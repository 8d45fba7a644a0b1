/*
 * Test helpers around the report engine. RecordingPrinter installs itself as the report print
 * service for as long as it lives and logs each call instead of printing. pdfText and
 * havePdfToText run the external pdftotext tool, and shownReport asks the open viewer window for
 * its report. setTestCompany fills the global company settings with fixed values. The destructor
 * clears the print service whatever was installed after it, so only one RecordingPrinter should
 * live at a time.
 */
#include "ReportTestSupport.h"

#include "DocumentPrinting.h"
#include "Forms.h"
#include "MainMod.h"
#include "Report.h"
#include "Viewer.h"

#include <QProcess>
#include <QStandardPaths>

RecordingPrinter::RecordingPrinter()
{
    report::setPrintService(this);
}

RecordingPrinter::~RecordingPrinter()
{
    report::setPrintService(nullptr);
}

void RecordingPrinter::setup()
{
    calls << QStringLiteral("setup");
}

void RecordingPrinter::print(const report::Report& report, int copies)
{
    // When failWith is set, print throws before recording anything, so calls and lastReport keep
    // their earlier values.
    if (failWith)
        throw report::PrintError(printing::noPrinterText());
    calls << QStringLiteral("print %1").arg(copies);
    lastReport = report.name();
}

bool RecordingPrinter::printWithDialog(const report::Report& report, QWidget*)
{
    calls << QStringLiteral("dialog");
    lastReport = report.name();
    return true;
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfText(const QString& path, int first, int last)
{
    QStringList args;
    // A first page of 0 or less leaves out -f and -l, so pdftotext reads every page; last is
    // passed only together with first.
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    // -layout keeps the physical layout of each line, and the trailing "-" sends the text to
    // standard output instead of a file.
    args << QStringLiteral("-layout") << path << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // A run that takes longer than 30 seconds gives an empty string, the same as a run with no
    // output.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::shared_ptr<const report::Report> shownReport()
{
    auto* viewer = forms::find<Viewer>();
    return viewer ? viewer->report() : nullptr;
}

void setTestCompany()
{
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    gCompanyAddress1 = QStringLiteral("100 Commerce Drive");
    gCompanyCity = QStringLiteral("Charlotte");
    gCompanyState = QStringLiteral("NC");
    gCompanyZip = QStringLiteral("28202");
    gCompanyPhone = QStringLiteral("(704) 555-0199");
    gCompanyWebsite = QStringLiteral("www.carolinatextile.example");
}
