/*
 * Sends documents and raw bytes to CUPS printers and explains, when nothing printed, why. Every
 * print first runs checkPrinter, which resolves an empty name to the default printer and asks the
 * service for the printer's state over IPP. It turns each failure into a Refusal with a fault kind
 * and a full sentence. sendJob then creates the job, streams the bytes in 64 KiB chunks, finishes
 * the document and asks jobInfo whether the job ended at once. Most reasons come from the CUPS
 * last-error state, which each request overwrites, so the code reads it right after the call it
 * describes.
 */
#include "PrintQueue.h"

#include <QFile>

#include <algorithm>

#include <cups/cups.h>

namespace printing {

namespace {

// A printer name may carry an instance ("Office/duplex"); the service knows the printer by the part before it.
QByteArray queueName(const QString& printer)
{
    // Example: "Office/duplex" gives "Office"; a name without a slash is returned whole.
    return printer.section(QLatin1Char('/'), 0, 0).toUtf8();
}

QString lastError()
{
    QString text = QString::fromUtf8(cupsLastErrorString()).trimmed();
    // It goes inside a sentence of ours.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool serviceUnreachable()
{
    const ipp_status_t status = cupsLastError();
    // Only these two statuses count as the service being unreachable; other errors are treated as
    // the printer's own.
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

QString text(ipp_t* response, const char* name, ipp_tag_t tag)
{
    ipp_attribute_t* a = ippFindAttribute(response, name, tag);
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)) : QString();
}

QStringList texts(ipp_t* response, const char* name, ipp_tag_t tag)
{
    QStringList list;
    if (ipp_attribute_t* a = ippFindAttribute(response, name, tag))
        for (int i = 0; i < ippGetCount(a); ++i)
            list << QString::fromUtf8(ippGetString(a, i, nullptr));
    // The keyword none is dropped, so a printer with no reasons yields an empty list.
    list.removeAll(QStringLiteral("none"));
    return list;
}

// What the printer says about itself, in its own words where it has them.
QString reasonOf(const PrinterState& state)
{
    // Prefers the state message, then the reason keywords joined with commas, such as
    // "media-empty, toner-low".
    if (!state.message.trimmed().isEmpty())
        return state.message.trimmed();
    if (!state.reasons.isEmpty())
        return state.reasons.join(QStringLiteral(", "));
    return QStringLiteral("no reason given");
}

Refusal refusal(Fault fault, const QString& text)
{
    return Refusal{fault, text};
}

// A job the service took and then ended at once (a filter or the printer gave up) is no print.
Refusal checkTaken(const QString& printer, int id)
{
    const JobInfo job = jobInfo(id);
    // A job that is not found, or that is still pending or printing, counts as taken.
    if (job.found && (job.state == JobInfo::State::Aborted || job.state == JobInfo::State::Canceled)) {
        const QString why = job.stateMessage.isEmpty() ? job.reasons.join(QStringLiteral(", ")) : job.stateMessage;
        return refusal(Fault::Refused, refusedText(printer, why.isEmpty() ? QStringLiteral("the job was stopped") : why));
    }
    return {};
}

// One job of one document: created, its bytes written, finished. A job the service refuses part way is
// cancelled, so that nothing of it prints later.
Refusal sendJob(const QString& printer, const QString& title, const QByteArray& format, int numOptions,
                cups_option_t* options, const QByteArray& bytes, int* jobId)
{
    const QByteArray name = queueName(printer);
    const QByteArray jobTitle = title.toUtf8();
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(), numOptions, options);
    // cupsCreateJob returns 0 on failure; the last error then decides between an unreachable
    // service and a refusal.
    if (id == 0)
        return serviceUnreachable() ? refusal(Fault::Unreachable, unreachableText(lastError()))
                                    : refusal(Fault::Refused, refusedText(printer, lastError()));
    bool written = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), id, jobTitle.constData(), format.constData(), 1)
                   == HTTP_STATUS_CONTINUE;
    // Example: 150000 bytes go as 65536, 65536 and 18928; an empty document writes no chunk. Any
    // failed write stops the loop.
    for (qsizetype at = 0; written && at < bytes.size(); at += 65536) {
        const size_t n = static_cast<size_t>(std::min<qsizetype>(65536, bytes.size() - at));
        written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData() + at, n) == HTTP_STATUS_CONTINUE;
    }
    // Captured before cupsFinishDocument, which would replace the last error with its own.
    const QString writeError = written ? QString() : lastError();
    const ipp_status_t finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
    // Statuses above OK_EVENTS_COMPLETE are errors. Cancelling the created job keeps a half-sent
    // document from printing later.
    if (!written || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const QString why = writeError.isEmpty() ? lastError() : writeError;
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0);
        return refusal(Fault::Refused, refusedText(printer, why));
    }
    // The id is handed back before the check, so the caller has it even when the job was stopped
    // at once.
    if (jobId)
        *jobId = id;
    return checkTaken(printer, id);
}

} // namespace

QString noPrinterText()
{
    return QStringLiteral("No printer is installed on this workstation, so nothing was printed.");
}

QString noDefaultText(const QString& reason)
{
    return QStringLiteral("No default printer is set (%1), so nothing was printed.").arg(reason);
}

QString noPrinterNamedText()
{
    return QStringLiteral("No printer is named for this job, so nothing was printed.");
}

QString notFoundText(const QString& printer)
{
    return QStringLiteral("The printer \"%1\" was not found, so nothing was printed.").arg(printer);
}

QString stoppedText(const QString& printer, const QString& reason)
{
    return QStringLiteral("The printer \"%1\" is stopped (%2), so nothing was printed.").arg(printer, reason);
}

QString notAcceptingText(const QString& printer, const QString& reason)
{
    return QStringLiteral("The printer \"%1\" is not taking jobs (%2), so nothing was printed.").arg(printer, reason);
}

QString refusedText(const QString& printer, const QString& reason)
{
    return QStringLiteral("The printer \"%1\" refused the job (%2), so nothing was printed.").arg(printer, reason);
}

QString unreachableText(const QString& reason)
{
    return QStringLiteral("The print service could not be reached (%1), so nothing was printed.").arg(reason);
}

QString defaultPrinter()
{
    // A null name asks for the default destination.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest)
        return {};
    QString name = QString::fromUtf8(dest->name);
    // Rebuilds the "printer/instance" form that queueName splits again.
    if (dest->instance)
        name += QLatin1Char('/') + QString::fromUtf8(dest->instance);
    cupsFreeDests(1, dest);
    return name;
}

QStringList printers()
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < n; ++i)
        if (!dests[i].instance)
            names << QString::fromUtf8(dests[i].name);
    cupsFreeDests(n, dests);
    return names;
}

PrinterState printerState(const QString& name)
{
    PrinterState state;
    // An empty name sends no request and returns the state as constructed.
    if (name.isEmpty())
        return state;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queueName(name).constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message", "printer-state-reasons",
                                         "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // Only an answer with a success status marks the printer as existing; a failure status stays
    // as the last error for checkPrinter to read.
    if (response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        state.exists = true;
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            state.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            state.accepting = ippGetBoolean(a, 0);
        state.message = text(response, "printer-state-message", IPP_TAG_TEXT);
        state.reasons = texts(response, "printer-state-reasons", IPP_TAG_KEYWORD);
    }
    ippDelete(response);
    return state;
}

Refusal checkPrinter(const QString& name, QString* resolved)
{
    QString printer = name;
    if (printer.isEmpty()) {
        printer = defaultPrinter();
        if (printer.isEmpty()) {
            // The service says only that there is no default; whether it is there at all, and has any
            // printer, takes a question of its own.
            const QString why = lastError();
            const bool none = printers().isEmpty();
            if (serviceUnreachable())
                return refusal(Fault::Unreachable, unreachableText(lastError()));
            // Having no printers at all gets its own sentence; otherwise the service's reason for
            // having no default is quoted.
            return refusal(Fault::NoPrinter, none ? noPrinterText() : noDefaultText(why));
        }
    }
    // Set before the state is checked, so the caller learns which printer was meant even when that
    // printer refuses.
    if (resolved)
        *resolved = printer;
    const PrinterState state = printerState(printer);
    if (!state.exists) {
        // A not-found status, and any status other than the two unreachable ones, both give
        // NotFound.
        if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            return refusal(Fault::NotFound, notFoundText(printer));
        if (serviceUnreachable())
            return refusal(Fault::Unreachable, unreachableText(lastError()));
        return refusal(Fault::NotFound, notFoundText(printer));
    }
    if (state.stopped)
        return refusal(Fault::Stopped, stoppedText(printer, reasonOf(state)));
    if (!state.accepting)
        return refusal(Fault::NotAccepting, notAcceptingText(printer, reasonOf(state)));
    return {};
}

Refusal printFile(const JobRequest& request, const QString& path, int* jobId)
{
    if (jobId)
        *jobId = 0;
    // Zero or negative copies print nothing and return a default Refusal, the same as success,
    // without asking the service anything.
    if (request.copies <= 0)
        return {};
    QString printer;
    if (Refusal r = checkPrinter(request.printer, &printer))
        return r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refusal(Fault::NoOutput, QStringLiteral("The document to print could not be read (%1), so nothing was "
                                                        "printed.").arg(file.errorString()));
    const QByteArray bytes = file.readAll();

    cups_option_t* options = nullptr;
    int n = 0;
    // Copies always go as an option. With more than one copy, both the IPP keyword and the Collate
    // option carry the choice; for example, 3 collated copies add
    // separate-documents-collated-copies and Collate=True.
    const QByteArray copies = QByteArray::number(request.copies);
    n = cupsAddOption("copies", copies.constData(), n, &options);
    if (request.copies > 1) {
        n = cupsAddOption("multiple-document-handling",
                          request.collate ? "separate-documents-collated-copies" : "separate-documents-uncollated-copies",
                          n, &options);
        n = cupsAddOption("Collate", request.collate ? "True" : "False", n, &options);
    }
    const QByteArray sides = request.sides.toUtf8();
    // An empty sides value leaves the choice to the printer's own default.
    if (!sides.isEmpty())
        n = cupsAddOption("sides", sides.constData(), n, &options);
    const Refusal r = sendJob(printer, request.title, request.format.toUtf8(), n, options, bytes, jobId);
    // The options are freed after sendJob, which uses them only while creating the job.
    cupsFreeOptions(n, options);
    return r;
}

Refusal printRaw(const QString& printer, const QByteArray& bytes, const QString& title, int* jobId)
{
    if (jobId)
        *jobId = 0;
    // Raw bytes are meant for one kind of printer: they never go to the default printer by default.
    if (printer.trimmed().isEmpty())
        return refusal(Fault::NotFound, noPrinterNamedText());
    QString name;
    if (Refusal r = checkPrinter(printer, &name))
        return r;
    // Raw format and no options: CUPS passes the bytes to the printer without filtering.
    return sendJob(name, title, QByteArrayLiteral(CUPS_FORMAT_RAW), 0, nullptr, bytes, jobId);
}

JobInfo jobInfo(int jobId)
{
    JobInfo job;
    // An id of 0 or below returns the JobInfo as constructed, without a request.
    if (jobId <= 0)
        return job;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/jobs/%d", jobId);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    // As the job's owner: the service shows a job's name only to the user who printed it.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        job.found = true;
        if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
            job.state = static_cast<JobInfo::State>(ippGetInteger(a, 0));
        if (ipp_attribute_t* a = ippFindAttribute(response, "copies", IPP_TAG_INTEGER))
            job.copies = ippGetInteger(a, 0);
        job.name = text(response, "job-name", IPP_TAG_NAME);
        job.documentHandling = text(response, "multiple-document-handling", IPP_TAG_KEYWORD);
        job.stateMessage = text(response, "job-printer-state-message", IPP_TAG_TEXT);
        job.reasons = texts(response, "job-state-reasons", IPP_TAG_KEYWORD);
        const QString printerUri = text(response, "job-printer-uri", IPP_TAG_URI);
        // The printer name is the last path segment of the job's printer URI, for example "Office"
        // from .../printers/Office.
        job.printer = printerUri.section(QLatin1Char('/'), -1);
    }
    ippDelete(response);
    return job;
}

QList<int> jobs(const QString& printer)
{
    cups_job_t* list = nullptr;
    const QByteArray name = queueName(printer);
    // 0 for the user filter takes every user's jobs, and CUPS_WHICHJOBS_ALL includes finished
    // ones.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, name.constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<int> ids;
    for (int i = 0; i < n; ++i)
        ids << list[i].id;
    cupsFreeJobs(n, list);
    // Sorted ascending, so the highest id comes last.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace printing
