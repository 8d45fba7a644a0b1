#pragma once
// Raw print jobs for the roll-label printer. The printer is named by the configuration file
// (gLabelPrinterName) in one of three ways:
//   socket://host:port   the bytes go straight to the printer's raw port (usually 9100);
//   file:PATH            the bytes are appended to a file (a printer shared as a file, and the tests);
//   anything else        a queue of that name on the workstation's print service (CUPS), the job sent raw (no
//                        filtering), document "AAAAAA", through printing::printRaw like every other print.
// One call is one job. Nothing is retried; the caller says what failed.

#include <QByteArray>
#include <QString>

namespace rolls {

struct PrintResult {
    // NotRecognized: no printer of that name; Failed: the printer was reached but did not take the job;
    // Refused: the print service would not take it (queue stopped or refusing jobs, service not reachable).
    enum class Status { Sent, NotRecognized, Failed, Refused };
    Status status = Status::Sent;
    QString reason; // why a job failed after the printer was opened; for Refused the service's whole sentence
    bool ok() const { return status == Status::Sent; }
    // The text the user is shown, empty when the job was sent.
    QString message() const;
};

// Sends one raw job to the printer named `printer`.
PrintResult sendRaw(const QString& printer, const QByteArray& job);

// Sends one raw job to gLabelPrinterName and tells the user through the prompter when it failed.
// Returns true when the job was sent.
bool SendRawToPrinter(const QByteArray& job);

// Seconds a socket printer is given to accept the connection and to take the job.
inline constexpr int kSocketTimeoutSeconds = 3;

} // namespace rolls
