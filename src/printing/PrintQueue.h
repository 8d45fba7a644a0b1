#pragma once
// The workstation's print service (CUPS, through libcups): which printers it has and which one is the default,
// whether a printer can take a job now, and jobs handed to it: a finished document file with its copy count,
// or raw bytes passed to the printer unchanged (label printers).
//
// The service is the one the workstation's CUPS client settings name (CUPS_SERVER, client.conf); the default
// printer is the service's default, or the user's own choice of it (lpoptions, LPDEST).
//
// Every failure comes back as a Refusal with one plain sentence that says what could not be printed and why,
// in the printer's own words where the service gives them; nothing is said to be printed that was not.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace printing {

// Why a print could not be done.
enum class Fault {
    None,
    NoPrinter,    // the service knows no printer at all (or no default one, where the default was asked for)
    NotFound,     // no printer of that name
    Stopped,      // the printer is stopped (paused, out of paper, faulted)
    NotAccepting, // the printer refuses new jobs
    Refused,      // the service refused the job
    Unreachable,  // the print service could not be reached
    NoOutput      // the document could not be made (the file to send is missing or unreadable)
};

struct Refusal {
    Fault fault = Fault::None;
    QString text; // the sentence for the user; empty when nothing went wrong
    explicit operator bool() const { return fault != Fault::None; }
};

// The name of the system's default printer; empty when there is none.
QString defaultPrinter();
// The names of every printer the service offers.
QStringList printers();

struct PrinterState {
    bool exists = false;
    bool stopped = false;
    bool accepting = true;
    QString message;     // the printer's state message ("Out of paper"), may be empty
    QStringList reasons; // its state reasons ("media-empty-error"), without "none"
};
PrinterState printerState(const QString& name);

// Whether `name` can take a job now; a refusal says why not. An empty name means the default printer, and
// `resolved` (when given) receives the printer that would be used.
Refusal checkPrinter(const QString& name, QString* resolved = nullptr);

struct JobRequest {
    QString printer;       // empty: the default printer
    QString title;         // the job's name in the queue
    int copies = 1;        // the queue makes the copies; 0 or less prints nothing
    bool collate = true;   // copies as whole sets (1, 2, 3, 1, 2, 3)
    QString format = QStringLiteral("application/pdf");
    QString sides;         // "one-sided", "two-sided-long-edge", ...; empty leaves the printer's default
};

// Sends a finished document file (a PDF by default) as one job. `jobId` receives the job's number. With 0 or
// fewer copies nothing is sent and no refusal is returned (jobId 0).
Refusal printFile(const JobRequest& request, const QString& path, int* jobId = nullptr);

// Sends bytes unchanged as one raw job of one document (no filtering: what a label printer reads) to the
// printer named; an empty name is refused (Fault::NotFound), never taken as the default printer.
Refusal printRaw(const QString& printer, const QByteArray& bytes, const QString& title, int* jobId = nullptr);

// A job as the service reports it.
struct JobInfo {
    bool found = false;
    enum class State { Pending = 3, Held = 4, Processing = 5, Stopped = 6, Canceled = 7, Aborted = 8, Completed = 9 };
    State state = State::Pending;
    QString name;
    QString printer;
    int copies = 1;
    QString documentHandling; // "separate-documents-collated-copies" for collated copies
    QString stateMessage;     // the job's or its printer's own words on what happened
    QStringList reasons;
    bool finished() const { return state >= State::Canceled; }
};
JobInfo jobInfo(int jobId);
// The numbers of a printer's jobs, finished ones included (as far as the service keeps them), oldest first.
QList<int> jobs(const QString& printer);

// The sentences of the refusals (shared by the screens and the tests).
QString noPrinterText();
QString noDefaultText(const QString& reason);
QString noPrinterNamedText();
QString notFoundText(const QString& printer);
QString stoppedText(const QString& printer, const QString& reason);
QString notAcceptingText(const QString& printer, const QString& reason);
QString refusedText(const QString& printer, const QString& reason);
QString unreachableText(const QString& reason);

} // namespace printing
