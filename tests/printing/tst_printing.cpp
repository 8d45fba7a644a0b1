// Documents, grids and raw jobs printed on the test print server: a listing reaches the queue as one job whose
// copies the queue makes, collated; a grid prints on the default printer after its dialog; a raw job arrives
// byte for byte; a stopped or missing printer is told in a plain sentence and nothing is printed.

#include "Db.h"
#include "DocumentPrinting.h"
#include "Forms.h"
#include "Grid.h"
#include "MainMod.h"
#include "PrintQueue.h"
#include "PrintTestSupport.h"
#include "ReferenceListings.h"
#include "Report.h"
#include "ReportFrame.h"
#include "ReportView.h"
#include "ScriptedPrompter.h"
#include "TestDb.h"
#include "Viewer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <cups/cups.h>

using namespace printing;
using namespace printtest;

namespace {

const QString kStopped = QStringLiteral("invdesk-stopped");
const QString kRejecting = QStringLiteral("invdesk-rejecting");
const QString kMissing = QStringLiteral("invdesk-no-such-printer");
const QString kLabels = QStringLiteral("invdesk-labels");

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listingPrintsAsOneJobOfCollatedCopies();
    void noCopiesPrintNothing_data();
    void noCopiesPrintNothing();
    void printerThatCannotPrintIsTold_data();
    // Slots that QtTest runs: initTestCase runs once, init runs before every test function, and
    // each _data slot supplies rows that its test function then runs once for each.
    void printerThatCannotPrintIsTold();
    void printServiceProblemsAreTold_data();
    void printServiceProblemsAreTold();
    void jobTheQueueRefusesIsNotLeftBehind();
    void gridPrintsOnTheDefaultPrinter();
    void viewerPrintsThroughItsDialog();
    void rawJobArrivesByteForByte();

private:
    // The run's documents queue, created in initTestCase; its name and output file are copied into
    // queue_ and output_ there.
    DocumentsQueue documents_{QStringLiteral("test")};
    QString queue_;   // this run's documents printer, the default printer of the tests
    QString output_;  // the file its jobs print into
};

// The name and output are copied before create() so the failure message can name the queue; if
// create() fails, QVERIFY2 fails initTestCase and QtTest runs none of the tests.
void PrintingTest::initTestCase()
{
    queue_ = documents_.name();
    output_ = documents_.output();
    QVERIFY2(documents_.create(), qPrintable(queue_));
}

void PrintingTest::init()
{
    testdb::reset();
    testdb::loginAs(QStringLiteral("ann"));
    gCompanyName = QStringLiteral("Carolina Textile Supply");
    // An empty choice, so that a printer one test picks with choosePrinter (for example the
    // stopped one) is not still in force for the next test, which expects the default printer.
    choosePrinter({});
}

void PrintingTest::listingPrintsAsOneJobOfCollatedCopies()
{
    {
        // The 120 categories are inserted in one transaction and give the listing several pages;
        // the three-digit padding makes the names run Cat 000 … Cat 119, so the first and last can
        // be looked for on page 1 and on the last page of a set.
        db::Transaction tx;
        for (int i = 0; i < 120; ++i)
            db::execute(QStringLiteral("INSERT INTO Category (Name) VALUES (?)"), {QStringLiteral("Cat %1").arg(i, 3, 10, QChar('0'))});
        tx.commit();
    }
    ScriptedPrompter p;
    // The job ids already on the queue; newJob later returns the id that is not among them.
    const QList<int> before = jobs(queue_);
    report::Request r = listings::categoryListing();
    r.output = report::Output::Print;
    r.copies = 2;
    bool marked = false;
    // marked shows that the request's after step ran once the print succeeded.
    r.after = [&] { marked = true; };
    QVERIFY(report::run(r));
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    QVERIFY(marked);

    const int id = newJob(queue_, before);
    QVERIFY(id > 0);
    const JobInfo job = jobInfo(id);
    QCOMPARE(job.name, QStringLiteral("Category Listing"));
    // Two copies and collated document handling on a single job mean the copies were asked of the
    // queue, not drawn twice by the program.
    QCOMPARE(job.copies, 2);
    QCOMPARE(job.documentHandling, QStringLiteral("separate-documents-collated-copies"));
    QVERIFY(waitFinished(id));
    QCOMPARE(jobInfo(id).state, JobInfo::State::Completed);

    // The queue made the copies: the listing's pages twice, as two whole sets.
    const int pages = pdfPages(output_);
    // At least three pages per set and an even total; for example 8 pages give set = 4, with "Cat
    // 119" expected on page 4.
    QVERIFY2(pages >= 6 && pages % 2 == 0, qPrintable(QString::number(pages)));
    const int set = pages / 2;
    QVERIFY(pdfText(output_, 1).contains(QStringLiteral("Category Listing")));
    QVERIFY(pdfText(output_, 1).contains(QStringLiteral("Cat 000")));
    QVERIFY(pdfText(output_, set).contains(QStringLiteral("Cat 119")));
    // Each page of the second set must match its partner in the first; with set = 4, pages 5 to 8
    // are compared with pages 1 to 4, which only holds for whole collated sets.
    for (int page = 1; page <= set; ++page)
        QCOMPARE(pdfText(output_, set + page), pdfText(output_, page));
}

void PrintingTest::noCopiesPrintNothing_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("0 copies") << 0;
    QTest::newRow("-1 copies") << -1;
}

void PrintingTest::noCopiesPrintNothing()
{
    QFETCH(int, copies);
    ScriptedPrompter p;
    const QList<int> before = jobs(queue_);
    report::Request r = listings::categoryListing();
    r.output = report::Output::Print;
    r.copies = copies;
    bool marked = false;
    r.after = [&] { marked = true; };
    // A copy count below one is refused quietly: run returns false, the after step does not run
    // and the user sees no message.
    QVERIFY(!report::run(r));
    QVERIFY(!marked);
    QVERIFY(p.messages.isEmpty());
    int id = -1;
    // printDocument is called directly with the same count; id starts at -1, so the compare with 0
    // shows the refusal wrote into it.
    QVERIFY(!printDocument(Document{QStringLiteral("Nothing"), QPageLayout(), true, [](QPrinter&) {}}, copies, {}, &id));
    QCOMPARE(id, 0);
    QCOMPARE(jobs(queue_), before);
}

void PrintingTest::printerThatCannotPrintIsTold_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    // Each row pairs a fixture printer with the fault and the exact sentence it must give; the
    // sentence is built from the reason that printer reports.
    QTest::newRow("stopped") << kStopped << int(Fault::Stopped) << stoppedText(kStopped, QStringLiteral("Out of paper"));
    QTest::newRow("missing") << kMissing << int(Fault::NotFound) << notFoundText(kMissing);
    QTest::newRow("not taking jobs") << kRejecting << int(Fault::NotAccepting)
                                     << notAcceptingText(kRejecting, QStringLiteral("Closed for maintenance"));
}

void PrintingTest::printerThatCannotPrintIsTold()
{
    QFETCH(QString, printer);
    QFETCH(int, fault);
    QFETCH(QString, text);
    ScriptedPrompter p;
    // The snapshot is taken on the printer under test, not on queue_, because a refused job would
    // show up there.
    const QList<int> before = jobs(printer);
    // The printer a print dialog or the printer setup chose.
    choosePrinter(printer);

    // A document: the user reads the printer's own reason, and nothing after the print runs.
    report::Request r = listings::categoryListing();
    r.output = report::Output::Print;
    r.copies = 2;
    bool marked = false;
    r.after = [&] { marked = true; };
    QVERIFY(!report::run(r));
    QVERIFY(!marked);
    QCOMPARE(p.texts(), QStringList{text});
    QCOMPARE(p.lastTitle(), QStringLiteral("Print Error"));

    // A grid: the same sentence, and the grid stays as it was.
    Grid grid;
    grid.setHeadings({QStringLiteral("Order"), QStringLiteral("Customer")});
    grid.addRow({QStringLiteral("1001"), QStringLiteral("Acme Fabrics")});
    // Column 0 is hidden before the print, so the later check shows that a failed print leaves the
    // grid's columns as they were.
    grid.setColumnHidden(0, true);
    // The document's message is dropped so that only the grid's message is counted.
    p.clear();
    QVERIFY(!grid.print(GridPrint{QStringLiteral("Order Navigator"), QPageLayout::Landscape, 576, 576, false}));
    QCOMPARE(p.texts(), QStringList{text});
    QCOMPARE(grid.rowCount(), 1);
    QVERIFY(grid.isColumnHidden(0));

    // A raw job is refused the same way.
    int id = -1;
    // A raw job does not go through the prompter; it returns a Refusal whose fault and text are
    // compared instead, and its id is set to 0.
    const Refusal raw = printRaw(printer, QByteArrayLiteral("^XA^XZ"), QStringLiteral("AAAAAA"), &id);
    QCOMPARE(int(raw.fault), fault);
    QCOMPARE(raw.text, text);
    QCOMPARE(id, 0);
    QCOMPARE(jobs(printer), before);
}

void PrintingTest::printServiceProblemsAreTold_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("start");
    // CUPS_SERVER names a socket file that does not exist, so the client cannot connect; LPDEST
    // names a default printer that is not on the server.
    QTest::newRow("print service not there") << "CUPS_SERVER" << QDir(outFolder()).filePath(QStringLiteral("gone.sock"))
                                             << "The print service could not be reached (";
    QTest::newRow("default printer gone") << "LPDEST" << "invdesk-gone" << "No default printer is set (";
}

void PrintingTest::printServiceProblemsAreTold()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, start);
    const QByteArray name = variable.toUtf8();
    // The old value is put back and the client reset before any check, so a failed QVERIFY, which
    // returns at once, cannot leave the changed setting in place for later tests.
    const QByteArray kept = qgetenv(name.constData());
    qputenv(name.constData(), value.toUtf8());
    cupsSetServer(nullptr); // the client reads its settings again
    ScriptedPrompter p;
    report::Request r = listings::categoryListing();
    r.output = report::Output::Print;
    const bool printed = report::run(r);
    qputenv(name.constData(), kept);
    cupsSetServer(nullptr);
    QVERIFY(!printed);
    QCOMPARE(p.messages.size(), 1);
    // Only the fixed start and the fixed ending are checked; the reason inside the parentheses
    // comes from the print service and is not compared.
    QVERIFY2(p.lastText().startsWith(start), qPrintable(p.lastText()));
    QVERIFY(p.lastText().endsWith(QStringLiteral("), so nothing was printed.")));
    // Shows that restoring the variable and resetting the client brought back the run's default
    // printer.
    QCOMPARE(defaultPrinter(), queue_);
}

void PrintingTest::jobTheQueueRefusesIsNotLeftBehind()
{
    // A document the queue cannot take (a kind of file no filter of it reads).
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("not a document");
    file.close();
    JobRequest request;
    request.title = QStringLiteral("Unreadable");
    request.format = QStringLiteral("application/x-invdesk-unknown");
    const QList<int> before = jobs(queue_);
    int id = -1;
    // printFile returns a Refused fault whose text starts with the quoted queue name; the id it
    // reports is 0.
    const Refusal refused = printFile(request, file.fileName(), &id);
    QCOMPARE(int(refused.fault), int(Fault::Refused));
    QVERIFY2(refused.text.startsWith(QStringLiteral("The printer \"%1\" refused the job (").arg(queue_)), qPrintable(refused.text));
    QCOMPARE(id, 0);
    // Whatever the queue had begun of it is cancelled: nothing of it prints later.
    for (int job : jobs(queue_))
        if (!before.contains(job))
            QVERIFY(jobInfo(job).state == JobInfo::State::Canceled || jobInfo(job).state == JobInfo::State::Aborted);
}

void PrintingTest::gridPrintsOnTheDefaultPrinter()
{
    Grid grid;
    grid.setHeadings({QStringLiteral("Order"), QStringLiteral("Customer"), QStringLiteral("ID")});
    grid.addRow({QStringLiteral("1001"), QStringLiteral("Acme Fabrics"), QStringLiteral("7")});
    grid.addRow({QStringLiteral("1002"), QStringLiteral("Zephyr Textiles"), QStringLiteral("8")});
    grid.addRow({QStringLiteral("1003"), QStringLiteral("Hidden Mills"), QStringLiteral("9")});
    // The third row and the third column are hidden; the check below that "Hidden Mills" is
    // missing shows hidden rows are left out of the print.
    grid.setRowHidden(2, true);
    grid.setColumnHidden(2, true);
    ScriptedPrompter p;
    const QList<int> before = jobs(queue_);
    // Set up before grid.print, because the dialog opens inside that call.
    acceptDialogWhenShown();
    QVERIFY(grid.print(GridPrint{QStringLiteral("Order Navigator"), QPageLayout::Landscape, 576, 576, true}));
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    const int id = newJob(queue_, before);
    QVERIFY(id > 0);
    QCOMPARE(jobInfo(id).name, QStringLiteral("Order Navigator"));
    QVERIFY(waitFinished(id));
    QCOMPARE(jobInfo(id).state, JobInfo::State::Completed);
    const QString text = pdfText(output_);
    for (const char* shown : {"Order Navigator", "Order", "Customer", "1001", "Acme Fabrics", "Zephyr Textiles"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    QVERIFY(!text.contains(QStringLiteral("Hidden Mills")));
    // Landscape: the printer turned the wide page onto its letter paper, so the rows run across the paper's
    // long side, one beside the other.
    const QPointF first = wordAt(output_, QStringLiteral("1001"));
    const QPointF second = wordAt(output_, QStringLiteral("1002"));
    QVERIFY2(std::abs(first.x() - second.x()) > std::abs(first.y() - second.y()),
             qPrintable(QStringLiteral("%1,%2 %3,%4").arg(first.x()).arg(first.y()).arg(second.x()).arg(second.y())));
    // Printing leaves the hidden row in the grid.
    QCOMPARE(grid.rowCount(), 3);
}

void PrintingTest::viewerPrintsThroughItsDialog()
{
    ScriptedPrompter p;
    // Run with the listing's own output setting, the report opens in a Viewer, which forms::find
    // then returns.
    QVERIFY(report::run(listings::categoryListing()));
    auto* viewer = forms::find<Viewer>();
    QVERIFY(viewer && viewer->report());
    const QList<int> before = jobs(queue_);
    acceptDialogWhenShown();
    // The button handler is called directly; the dialog it opens is accepted by the step set up
    // just above.
    viewer->view()->btnPrint_Click();
    QVERIFY2(p.messages.isEmpty(), qPrintable(p.lastText()));
    const int id = newJob(queue_, before);
    QVERIFY(id > 0);
    QCOMPARE(jobInfo(id).copies, 1);
    QVERIFY(waitFinished(id));
    QCOMPARE(jobInfo(id).state, JobInfo::State::Completed);
    // The printed file has as many pages as the viewer's report.
    QCOMPARE(pdfPages(output_), viewer->report()->pageCount());
    QVERIFY(pdfText(output_).contains(QStringLiteral("Category Listing")));
    // Closes the viewer so forms::find in a later test does not return this one.
    forms::closeAll();
}

void PrintingTest::rawJobArrivesByteForByte()
{
    // Bytes as a label printer takes them, with a mark of this run and bytes outside plain text.
    QByteArray label = QByteArrayLiteral("^XA^FO010,010^GB790,590,3,,1^FS^FO020,080^A0N,75,75^FDrun ");
    // The process id and the database engine name mark this run's label; the wait below looks for
    // the same mark, so a file left by another run or engine is not taken.
    label += QByteArray::number(QCoreApplication::applicationPid()) + testdb::engineName().toUtf8();
    label += QByteArrayLiteral("^FS^FO310,565^A0N,30,30^FDSN 00004711 ");
    // 0xB0, 0xFF and a zero byte check that the data passes through with no text conversion and is
    // not cut short at the zero.
    label += char(0xB0);
    label += char(0xFF);
    label += char(0);
    label += QByteArrayLiteral("^FS^XZ");
    // No printer named: refused, never sent to the default printer.
    const QList<int> before = jobs(queue_);
    // An empty printer name is refused with NotFound, and the default queue gets no job.
    const Refusal unnamed = printRaw(QString(), label, QStringLiteral("AAAAAA"));
    QCOMPARE(int(unnamed.fault), int(Fault::NotFound));
    QCOMPARE(unnamed.text, noPrinterNamedText());
    QCOMPARE(jobs(queue_), before);

    int id = 0;
    const Refusal refused = printRaw(kLabels, label, QStringLiteral("AAAAAA"), &id);
    QVERIFY2(!refused, qPrintable(refused.text));
    QVERIFY(id > 0);
    QCOMPARE(jobInfo(id).name, QStringLiteral("AAAAAA"));
    QVERIFY(waitFinished(id));
    QCOMPARE(jobInfo(id).state, JobInfo::State::Completed);

    const QByteArray mark = QByteArray("run ") + QByteArray::number(QCoreApplication::applicationPid());
    QByteArray arrived;
    // Checks every job-*.raw file in the labels folder every few moments for up to 30000 ms and
    // keeps the first one that holds the mark.
    QVERIFY(QTest::qWaitFor([&] {
        const QDir labels(QDir(outFolder()).filePath(QStringLiteral("labels")));
        for (const QString& name : labels.entryList({QStringLiteral("job-*.raw")}, QDir::Files)) {
            QFile f(labels.filePath(name));
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                if (bytes.contains(mark + testdb::engineName().toUtf8())) {
                    arrived = bytes;
                    return true;
                }
            }
        }
        return false;
    }, 30000));
    // The whole file must equal the label that was sent, byte for byte.
    QCOMPARE(arrived, label);
}

INVDESK_TEST(PrintingTest)

#include "tst_printing.moc"
