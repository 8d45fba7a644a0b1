/*
 * Carries out the partner's FTP transfers with libcurl easy handles. Each public call builds a URL
 * from the settings and a folder, then opens a handle with the shared credentials, time-outs and
 * TLS choice. It adds its own callbacks, performs the transfer while blocking, and turns the curl
 * code and error buffer into a TransferResult. Listing collects the bytes in memory and splits
 * them into names. Fetching streams into a temporary file that is renamed on success, and
 * uploading feeds a byte array through a read cursor.
 */
#include "PartnerTransfer.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace partner {

namespace {

struct CurlGlobal {
    // Created as a function-local static in open, so global init runs once before the first handle
    // and cleanup runs at program exit.
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

QByteArray folderUrl(const ServerSettings& s, const QString& folder)
{
    QString path = folder;
    if (!path.startsWith('/'))
        path.prepend('/');
    if (!path.endsWith('/'))
        path += '/';
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(s.host);
    url.setPort(s.port);
    url.setPath(path);
    return url.toEncoded();
}

QByteArray fileUrl(const ServerSettings& s, const QString& folder, const QString& name)
{
    // The name is percent-encoded on its own, so a space in "a b.txt" becomes %20 and a slash in a
    // name cannot reach into a subfolder.
    return folderUrl(s, folder) + QUrl::toPercentEncoding(name);
}

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

Handle open(const ServerSettings& s, const QByteArray& url)
{
    static CurlGlobal global;
    Handle h(curl_easy_init(), &curl_easy_cleanup);
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, s.user.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, s.password.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(s.connectTimeout));
    // A transfer that moves less than one byte a second for the stall time is given up.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(s.stallTimeout));
    // CURLUSESSL_ALL makes the transfer fail, rather than continue in plain text, when the server
    // will not use TLS.
    if (s.tls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    return h;
}

size_t appendTo(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    // Returning the full count keeps curl going; any shorter return aborts the transfer.
    return size * count;
}

size_t writeFile(char* data, size_t size, size_t count, void* target)
{
    // A short write to disk returns fewer bytes than were given, which curl treats as an error,
    // and the fetch stops.
    return size_t(static_cast<QFile*>(target)->write(data, qint64(size * count)));
}

struct Source {
    const QByteArray* data;
    qsizetype at = 0;
};

size_t readFrom(char* buffer, size_t size, size_t count, void* source)
{
    auto* s = static_cast<Source*>(source);
    // Copies at most what remains after the cursor; at the end n is 0, which tells curl the upload
    // is complete. Example: if curl asks for 16384 bytes at a time, 100000 bytes end with a call
    // of 1696 bytes and then one of 0.
    const qsizetype n = std::min<qsizetype>(qsizetype(size * count), s->data->size() - s->at);
    memcpy(buffer, s->data->constData() + s->at, size_t(n));
    s->at += n;
    return size_t(n);
}

TransferResult outcome(CURLcode code, const char* detail, const QString& what)
{
    if (code == CURLE_OK)
        return {true, {}};
    // Prefers the error buffer's detailed text and falls back to the generic text for the code.
    QString text = QString::fromUtf8(detail).trimmed();
    if (text.isEmpty())
        text = QString::fromUtf8(curl_easy_strerror(code));
    return {false, QStringLiteral("%1 failed: %2").arg(what, text)};
}

} // namespace

TransferResult listIncoming(const ServerSettings& s, QStringList* names)
{
    Handle h = open(s, folderUrl(s, s.incomingFolder));
    QByteArray listing;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    // Asks for names only, one per line. Trimming below also drops the carriage returns of CRLF
    // listings, and blank lines are skipped.
    curl_easy_setopt(h.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &listing);
    const TransferResult r = outcome(curl_easy_perform(h.get()), error, QStringLiteral("Listing the partner's files"));
    // names is cleared and filled only on success; a null pointer skips it.
    if (r.ok && names) {
        names->clear();
        for (const QByteArray& line : listing.split('\n')) {
            const QString name = QString::fromUtf8(line).trimmed();
            if (!name.isEmpty())
                *names << name;
        }
    }
    return r;
}

QString matchName(const QStringList& names, const QString& wanted)
{
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

TransferResult fetch(const ServerSettings& s, const QString& remoteName, const QString& localPath)
{
    const QString partial = localPath + QStringLiteral(".part");
    // A partial file left from an earlier run is removed before writing starts.
    QFile::remove(partial);
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("The file %1 could not be written: %2").arg(partial, file.errorString())};
    Handle h = open(s, fileUrl(s, s.incomingFolder, remoteName));
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, writeFile);
    curl_easy_setopt(h.get(), CURLOPT_WRITEDATA, &file);
    TransferResult r = outcome(curl_easy_perform(h.get()), error, QStringLiteral("Fetching %1").arg(remoteName));
    file.close();
    if (r.ok) {
        // QFile::rename does not overwrite, so any existing file at localPath is removed first.
        QFile::remove(localPath);
        if (!QFile::rename(partial, localPath))
            r = {false, QStringLiteral("The fetched file could not be renamed to %1.").arg(localPath)};
    }
    if (!r.ok)
        QFile::remove(partial);
    return r;
}

TransferResult upload(const ServerSettings& s, const QString& remoteName, const QByteArray& content)
{
    Handle h = open(s, fileUrl(s, s.outgoingFolder, remoteName));
    Source source{&content};
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h.get(), CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.get(), CURLOPT_READFUNCTION, readFrom);
    curl_easy_setopt(h.get(), CURLOPT_READDATA, &source);
    curl_easy_setopt(h.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(content.size()));
    return outcome(curl_easy_perform(h.get()), error, QStringLiteral("Sending %1").arg(remoteName));
}

} // namespace partner
