/*
 * Wraps a benchmark's whole life. It sets up the process before the application object exists. It
 * makes the database once, through ensureGenerated or in place, then runs the work on that file or
 * on a throwaway copy. Any thrown error becomes a message and exit code 1. Timing keeps paired
 * elapsed and thread-CPU samples for each run and reports their medians, and the print helpers
 * show the median, min and max of a list.
 */
#include "BenchRun.h"

#include "Db.h"
#include "MainMod.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace bench {

namespace {

// `format` takes what, median, min and max.
void printSpread(const char* format, const char* what, std::vector<double> v)
{
    // Sorting the copy taken by value gives median, min and max together; an even count reports
    // the upper middle.
    std::sort(v.begin(), v.end());
    const double middle = v[v.size() / 2];
    std::printf(format, what, middle, v.front(), v.back());
}

} // namespace

void offscreenUnlessSet()
{
    // A platform that is already named is kept. Only an unset or empty variable becomes offscreen,
    // which needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void lineBufferedOutput()
{
    // Line buffering flushes at each newline, even when stdout is a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

std::function<void()> decadeWith(const Options& o, std::vector<Generator> more)
{
    // Scale and generators are captured by value, so the callback outlives the options. Every
    // generator receives the same scaled Volume, after generate().
    return [scale = o.scale, more = std::move(more)] {
        const Volume v = Volume().scaled(scale);
        generate(v);
        for (Generator next : more)
            next(v);
    };
}

void signInAdmin()
{
    gUserName = QStringLiteral("bench");
    gUserType = QStringLiteral("Admin");
}

void openGeneratedInPlace(const Options& o, const std::function<void()>& fill)
{
    if (o.regenerate)
        removeDatabase(o.database);
    // Checked before opening, because openSqlite creates a missing file.
    const bool fresh = !QFile::exists(o.database);
    openSqlite(o.database);
    if (fresh) {
        const qint64 start = nowNs();
        fill();
        std::printf("generated %s in %.1f s\n", qPrintable(o.database), seconds(start));
    }
}

int onGenerated(const Options& o, const std::function<void()>& fill, const std::function<void()>& work)
{
    try {
        ensureGenerated(o, fill);
        openSqlite(o.database);
        // work runs on the generated file itself, not on a copy.
        work();
        db::close();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "database error: %s\n%s\n", qPrintable(e.message()), qPrintable(e.sql()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}

int onWorkCopy(const Options& o, const std::function<void()>& fill, const std::function<void()>& work)
{
    try {
        ensureGenerated(o, fill);
        const QString copy = openWorkCopy(o);
        work();
        db::close();
        // The copy is removed only after success. After a failure it stays until the next
        // openWorkCopy removes it.
        removeDatabase(copy);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

void Timing::add(const Mark& start)
{
    // Elapsed seconds are read first, then processor seconds, each against the matching field of
    // the start Mark.
    elapsed.push_back(seconds(start.ns));
    cpu.push_back(cpuNow() - start.cpu);
}

double Timing::ms() const
{
    // Median of all runs, in milliseconds: runs of 10, 12 and 30 ms give 12.
    return median(elapsed) * 1000;
}

double Timing::cpuMs() const
{
    return median(cpu) * 1000;
}

double Timing::slowestMs() const
{
    // Needs at least one recorded run, and looks at elapsed time only.
    return *std::max_element(elapsed.begin(), elapsed.end()) * 1000;
}

double millis(qint64 startNs)
{
    return seconds(startNs) * 1000.0;
}

void printMsSpread(const char* what, std::vector<double> ms)
{
    printSpread("  %-34s median %7.2f ms   min %7.2f ms   max %7.2f ms\n", what, std::move(ms));
}

void printSecondsSpread(const char* what, std::vector<double> s)
{
    printSpread("  %-38s median %6.3f s   min %6.3f s   max %6.3f s\n", what, std::move(s));
}

} // namespace bench
