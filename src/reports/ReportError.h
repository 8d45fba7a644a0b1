#pragma once
// A report that cannot be made, shown or printed: a layout that lacks an object a procedure addresses, a
// formula that cannot be read, a file that cannot be written, a printer that is not there.

#include <QString>

#include <stdexcept>

namespace report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// A print that the printer or its queue could not take; the message is the whole sentence the user reads.
class PrintError : public ReportError {
public:
    using ReportError::ReportError;
};

} // namespace report
