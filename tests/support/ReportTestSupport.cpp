/*
 * Test print services that stand in for the program's printing while they live, plus helpers that
 * read report text back. Each printer installs itself with report::setPrintService when
 * constructed and clears it when destroyed, so the one constructed last is the one in use.
 * RecordingPrinter only logs what it was asked. PdfPrinter writes each printed report to a
 * numbered PDF in its temporary folder, and pdfText reads such files through the external
 * pdftotext tool. shownReport and shownText read the report held by the open Viewer form.
 */
#include "ReportTestSupport.h"

#include "DocumentPrinting.h"
#include "Forms.h"
#include "MainMod.h"
#include "Report.h"
#include "Viewer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

RecordingPrinter::RecordingPrinter()
{
    report::setPrintService(this);
}

RecordingPrinter::~RecordingPrinter()
{
    // Clears the service outright instead of restoring whatever was installed before.
    report::setPrintService(nullptr);
}

bool RecordingPrinter::setup()
{
    calls << QStringLiteral("setup");
    // Returns false, which the caller sees as a cancelled printer choice, only when the test set
    // cancelSetup.
    return !cancelSetup;
}

void RecordingPrinter::print(const report::Report& report, int copies)
{
    // Throws before anything is recorded, so a failed print leaves calls and lastReport as they
    // were.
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

PdfPrinter::PdfPrinter()
{
    report::setPrintService(this);
}

PdfPrinter::~PdfPrinter()
{
    report::setPrintService(nullptr);
}

bool PdfPrinter::setup()
{
    calls << QStringLiteral("setup");
    return true;
}

void PdfPrinter::print(const report::Report& report, int copies)
{
    calls << QStringLiteral("print %1 %2").arg(report.name()).arg(copies);
    // The number is the call count after this call's entry is added. For example, a setup followed
    // by one print gives "2.pdf", so names stay unique within the folder.
    const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(calls.size()));
    report.writePdf(path);
    pdfs << path;
    // Kept for a look, beside the screenshots, when the run asks for them.
    const QString keep = qEnvironmentVariable("INVDESK_SCREENSHOTS");
    if (!keep.isEmpty())
        QFile::copy(path, QDir(keep).filePath(report.name() + QStringLiteral(".pdf")));
}

bool PdfPrinter::printWithDialog(const report::Report&, QWidget*)
{
    // Reports a dialog print as not done and records nothing.
    return false;
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfText(const QString& path, int first, int last)
{
    QStringList args;
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    // -layout keeps the page's columns, and the trailing "-" sends the text to standard output,
    // which is read below.
    args << QStringLiteral("-layout") << path << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    // Waits up to 30 seconds. A timeout, or a pdftotext that never starts, gives an empty string.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfFlatText(const QString& path)
{
    return pdfText(path).simplified();
}

std::shared_ptr<const report::Report> shownReport()
{
    auto* viewer = forms::find<Viewer>();
    return viewer ? viewer->report() : nullptr;
}

QString shownText()
{
    const auto shown = shownReport();
    if (!shown)
        return {};
    QStringList lines;
    for (int p = 0; p < shown->pageCount(); ++p)
        lines << shown->pageText(p);
    // Pages are joined by a single newline, in page order.
    return lines.join(QLatin1Char('\n'));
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
