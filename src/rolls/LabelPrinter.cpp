#include "LabelPrinter.h"

#include "MainMod.h"
#include "PrintQueue.h"
#include "Prompter.h"
#include "RollsText.h"

#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rolls {

namespace {

// sendRaw matches both prefixes without regard to case, and it strips the file prefix by its
// length, so "file:/tmp/labels" writes to "/tmp/labels".
const QString kSocketScheme = QStringLiteral("socket://");
const QString kFileScheme = QStringLiteral("file:");

PrintResult notRecognized()
{
    return {PrintResult::Status::NotRecognized, {}};
}

PrintResult failed(const QString& reason)
{
    return {PrintResult::Status::Failed, reason};
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Waits until the socket can be written; false on time-out or error (errno set).
bool waitWritable(int fd, int timeoutMs)
{
    // Polls the one descriptor for POLLOUT; a connect in progress or a full send buffer both end
    // in this wait.
    pollfd p{fd, POLLOUT, 0};
    for (;;) {
        const int r = ::poll(&p, 1, timeoutMs);
        if (r > 0)
            return true;
        // Sets ETIMEDOUT on a time-out, so a caller that reads errno gets a reason rather than a
        // stale value.
        if (r == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        // A signal interrupts the wait and restarts it with the full time-out; any other poll
        // error is returned with errno as poll left it.
        if (errno != EINTR)
            return false;
    }
}

// Opens a connection to host:port within the time-out; -1 when none of the addresses answers.
int connectTo(const QString& host, int port, int* error)
{
    addrinfo hints{};
    // AF_UNSPEC asks for both IPv4 and IPv6 addresses, and each one is tried in the resolver's
    // order.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0) {
        *error = EHOSTUNREACH;
        return -1;
    }
    int fd = -1;
    *error = ECONNREFUSED;
    for (addrinfo* a = found; a; a = a->ai_next) {
        // The socket is non-blocking so that connect can be bounded by kSocketTimeoutSeconds
        // rather than the system's own time-out.
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0)
            continue;
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        // EINPROGRESS means the handshake is still running. Once the socket is writable, SO_ERROR
        // holds its outcome, and that value is copied to errno for the error report below.
        if (rc != 0 && errno == EINPROGRESS) {
            if (waitWritable(fd, kSocketTimeoutSeconds * 1000)) {
                int soError = 0;
                socklen_t len = sizeof soError;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
                rc = soError == 0 ? 0 : -1;
                errno = soError;
            } else {
                rc = -1;
            }
        }
        if (rc == 0)
            break;
        *error = errno;
        ::close(fd);
        fd = -1;
    }
    ::freeaddrinfo(found);
    return fd;
}

PrintResult sendToSocket(const QString& address, const QByteArray& job)
{
    // socket://host:port; the port defaults to the raw printing port.
    const QUrl url(address);
    const QString host = url.host();
    const int port = url.port(9100);
    if (!url.isValid() || host.isEmpty() || port <= 0)
        return notRecognized();
    int error = 0;
    const int fd = connectTo(host, port, &error);
    // A printer that cannot be reached is reported like an unknown name, so the user sees the
    // not-recognized message.
    if (fd < 0)
        return notRecognized();
    qsizetype sent = 0;
    while (sent < job.size()) {
        // Partial sends move the offset forward until the whole job is out. MSG_NOSIGNAL makes a
        // closed peer return EPIPE rather than raise SIGPIPE.
        const ssize_t n = ::send(fd, job.constData() + sent, static_cast<size_t>(job.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // When the send buffer is full, this waits up to the time-out for room; if the wait times
        // out, errno is ETIMEDOUT and the job fails with that text.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable(fd, kSocketTimeoutSeconds * 1000))
            continue;
        const int code = errno;
        ::close(fd);
        return failed(systemError(code));
    }
    // The printer has the whole job once the connection closes cleanly.
    ::shutdown(fd, SHUT_WR);
    if (::close(fd) != 0)
        return failed(systemError(errno));
    return {};
}

PrintResult sendToFile(const QString& path, const QByteArray& job)
{
    if (path.isEmpty())
        return notRecognized();
    QFile f(path);
    // Opened to append, so successive jobs pile up in the file. Failing to open it counts as not
    // recognized, while a short write or a failed flush is Failed with Qt's error text.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return notRecognized();
    if (f.write(job) != job.size() || !f.flush())
        return failed(f.errorString());
    return {};
}

// A queue of the workstation's print service, through the one path every print takes to it. A name the
// service does not know is the message users know; anything else the service says (stopped, refusing jobs,
// not reachable) is told in its own words.
PrintResult sendToQueue(const QString& queue, const QByteArray& job)
{
    // Of the service's faults, NotFound and NoPrinter become NotRecognized, and every other fault
    // becomes Refused with the service's text.
    const printing::Refusal r = printing::printRaw(queue, job, kLabelDocumentName);
    switch (r.fault) {
    case printing::Fault::None: return {};
    case printing::Fault::NotFound:
    case printing::Fault::NoPrinter: return notRecognized();
    default: return {PrintResult::Status::Refused, r.text};
    }
}

} // namespace

QString PrintResult::message() const
{
    switch (status) {
    case Status::Sent: return {};
    case Status::NotRecognized: return kPrinterNotRecognized;
    // Failed fills the reason into kPrinterFailed, while Refused shows the service's sentence
    // unchanged.
    case Status::Failed: return kPrinterFailed.arg(reason);
    case Status::Refused: return reason;
    }
    return {};
}

PrintResult sendRaw(const QString& printer, const QByteArray& job)
{
    // Whitespace around the configured name is ignored, and a blank name fails before any network
    // or file access.
    const QString name = printer.trimmed();
    if (name.isEmpty())
        return notRecognized();
    if (name.startsWith(kSocketScheme, Qt::CaseInsensitive))
        return sendToSocket(name, job);
    if (name.startsWith(kFileScheme, Qt::CaseInsensitive))
        return sendToFile(name.mid(kFileScheme.size()), job);
    return sendToQueue(name, job);
}

bool SendRawToPrinter(const QByteArray& job)
{
    const PrintResult r = sendRaw(gLabelPrinterName, job);
    // Only a failure prompts the user, with a warning icon; the return value mirrors ok().
    if (!r.ok())
        prompter().tell(r.message(), QString(), Prompter::Icon::Warning);
    return r.ok();
}

} // namespace rolls
