/*
 * Reads back what the test print server did, for the printing tests. External tools do the work:
 * lpadmin makes and removes queues, pdfinfo and pdftotext read the PDF a documents queue writes,
 * and print-queue job lists are compared before and after a print. Dialog helpers arm a timer
 * before the code that opens a modal print dialog, then accept or reject it from inside that
 * dialog's event loop. DocumentsQueue must be created before printing and makes itself the default
 * printer through LPDEST.
 */
#include "PrintTestSupport.h"

#include "PrintQueue.h"
#include "TestDb.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace printtest {

QString outFolder()
{
    // Empty when the variable is unset; the printing main skips the tests then.
    return qEnvironmentVariable("INVDESK_TEST_CUPS");
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    // Merged so the tool's error text comes back with its output; a timeout or a failed start
    // returns whatever was read, possibly nothing.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAll());
}

int pdfPages(const QString& path)
{
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    // No "Pages:" line gives an empty capture, and toInt turns that into 0.
    return pages.match(run(QStringLiteral("pdfinfo"), {path})).captured(1).toInt();
}

QPointF wordAt(const QString& path, const QString& word)
{
    // -bbox writes one word element per word with its box; -l 1 keeps to the first page and "-"
    // sends the result to stdout.
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                                                          path, QStringLiteral("-")});
    // The word is escaped so its characters match literally; only its first occurrence on the page
    // counts.
    const QRegularExpression box(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1</word>")
                                     .arg(QRegularExpression::escape(word)));
    const auto m = box.match(html);
    // (-1000, -1000) when the word is absent, a point off any page.
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1000, -1000);
}

QString pdfText(const QString& path, int page)
{
    QStringList args;
    // The same number for -f and -l reads one page; 0 or below reads them all.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // simplified turns every run of spaces and newlines into one space, so page texts compare as
    // flat strings.
    return run(QStringLiteral("pdftotext"), args << QStringLiteral("-layout") << path << QStringLiteral("-")).simplified();
}

int newJob(const QString& printer, const QList<int>& before)
{
    QList<int> added;
    for (int id : printing::jobs(printer))
        if (!before.contains(id))
            added << id;
    // None and several both give 0, so a caller's id > 0 check fails in either case.
    return added.size() == 1 ? added.first() : 0;
}

bool waitFinished(int id)
{
    // Polls while processing events, for up to 60 s; false if the job has not finished by then.
    return QTest::qWaitFor([id] { return printing::jobInfo(id).finished(); }, 60000);
}

namespace {

void closeDialogWhenShown(bool accept, std::function<void(QDialog*)> before)
{
    // Re-arms itself every 50 ms until a modal QDialog is active, so it must be armed before the
    // call that opens the dialog; it then fires inside that dialog's event loop.
    QTimer::singleShot(50, [accept, before] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Runs before closing, so callers can read or change the dialog's controls first.
            if (before)
                before(dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        } else {
            closeDialogWhenShown(accept, before);
        }
    });
}

} // namespace

void acceptDialogWhenShown(std::function<void(QDialog*)> adjust)
{
    closeDialogWhenShown(true, std::move(adjust));
}

void cancelDialogWhenShown(std::function<void(QDialog*)> seen)
{
    closeDialogWhenShown(false, std::move(seen));
}

DocumentsQueue::DocumentsQueue(const QString& role)
    : name_(QStringLiteral("invdesk-%1-%2-%3").arg(role, testdb::engineName()).arg(QCoreApplication::applicationPid())),
      output_(QDir(outFolder()).filePath(name_ + QStringLiteral(".pdf")))
{
}

bool DocumentsQueue::create()
{
    // -p names the queue, -E enables it, -v points it at the output file, -P gives it the PPD from
    // INVDESK_TEST_CUPS_PPD.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name_, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("file://") + output_, QStringLiteral("-P"),
                                    qEnvironmentVariable("INVDESK_TEST_CUPS_PPD")});
    // The system's default printer as this workstation's user sets it.
    qputenv("LPDEST", name_.toUtf8());
    // True only when the queue exists and is reported as the default printer, that is when LPDEST
    // took effect.
    return printing::printerState(name_).exists && printing::defaultPrinter() == name_;
}

DocumentsQueue::~DocumentsQueue()
{
    // Runs whether or not create succeeded.
    run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name_});
    QFile::remove(output_);
}

QList<QByteArray> labelJobsWith(const QByteArray& mark, int count)
{
    QList<QByteArray> found;
    const bool all = QTest::qWaitFor([&] {
        // Each poll starts over from the whole folder, so jobs already seen are not counted twice.
        found.clear();
        const QDir labels(QDir(outFolder()).filePath(QStringLiteral("labels")));
        QFileInfoList files = labels.entryInfoList({QStringLiteral("job-*.raw")}, QDir::Files);
        // In the order the printer took them.
        std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
            // "job-12" becomes 12, a numeric order: job-10 after job-9, which a text order would
            // reverse.
            return a.baseName().mid(4).toInt() < b.baseName().mid(4).toInt();
        });
        for (const QFileInfo& info : files) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                if (bytes.contains(mark))
                    found << bytes;
            }
        }
        // At least count; after 30 s whatever matched is returned, possibly fewer or more.
        return found.size() >= count;
    }, 30000);
    Q_UNUSED(all); // the caller compares what arrived
    return found;
}

} // namespace printtest
