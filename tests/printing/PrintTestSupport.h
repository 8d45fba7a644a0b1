#pragma once
// What the printing tests read back from the test print server: a queue's jobs and their states, the pages
// and text of the PDF a documents printer printed into, and the raw label jobs as the label printer kept them.

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

namespace printtest {

// The folder the test print server's printers print into.
QString outFolder();
QString run(const QString& program, const QStringList& args);

int pdfPages(const QString& path);
// The text of one page (1-based), or of every page when page is 0, with runs of blanks made one.
QString pdfText(const QString& path, int page = 0);
// Where a word stands on the first page (its top left corner, in points).
QPointF wordAt(const QString& path, const QString& word);

// The one job a printer gained since `before`; 0 when it gained none or several.
int newJob(const QString& printer, const QList<int>& before);
bool waitFinished(int id);

// Accepts the print dialog as soon as it shows; `adjust` may set its choices first.
void acceptDialogWhenShown(std::function<void(QDialog*)> adjust = {});
// Cancels the print dialog as soon as it shows; `seen` is told which dialog it was first.
void cancelDialogWhenShown(std::function<void(QDialog*)> seen = {});

// A documents printer of a test class's own (a PDF printer printing into a file of its own), made the
// system's default printer for the tests: runs side by side do not print into one file.
class DocumentsQueue {
public:
    explicit DocumentsQueue(const QString& role);
    ~DocumentsQueue();
    bool create();
    QString name() const { return name_; }
    QString output() const { return output_; }

private:
    QString name_;
    QString output_;
};

// The label jobs the test label printer kept whose bytes hold `mark`, waiting until `count` of them arrived.
QList<QByteArray> labelJobsWith(const QByteArray& mark, int count);

} // namespace printtest
