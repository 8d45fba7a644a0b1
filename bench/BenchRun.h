#pragma once
// How a benchmark runs, shared by the benchmarks: its process set up, its generated database opened (or a
// copy of it), its failures told, and the clocks and medians of what it times.

#include "BenchDatabase.h"
#include "GenerateOrders.h"

#include <functional>
#include <vector>

namespace bench {

// Before the application object: the offscreen platform unless QT_QPA_PLATFORM names another.
void offscreenUnlessSet();
// Standard output a line at a time, so that progress shows while a long run goes on.
void lineBufferedOutput();

// What fills a benchmark's database: the decade database at the options' scale (generate()), then each of
// `more` at the same volume, in order.
using Generator = void (*)(const Volume&);
std::function<void()> decadeWith(const Options& options, std::vector<Generator> more);

// The session of a benchmark that signs in: the user "bench", an administrator.
void signInAdmin();

// The benchmark's database generated in place when missing or --regenerate asks (`fill` adds its rows, then
// the time it took is printed) and left open; a database already there is opened as it is.
void openGeneratedInPlace(const Options& options, const std::function<void()>& fill);

// A benchmark that reads its database: generated when missing (ensureGenerated), opened, `work` run, closed.
// A failure is told on standard error ("database error" with the statement, or "error"). The exit code.
int onGenerated(const Options& options, const std::function<void()>& fill, const std::function<void()>& work);

// A benchmark that changes its database: generated when missing (ensureGenerated), `work` run on a fresh copy
// (openWorkCopy) that is closed and removed after it. A failure is told on standard error ("failed"). The
// exit code.
int onWorkCopy(const Options& options, const std::function<void()>& fill, const std::function<void()>& work);

// A moment on both clocks: this thread's processor time, then the elapsed clock.
struct Mark {
    double cpu = cpuNow();
    qint64 ns = nowNs();
};

// The elapsed and processor seconds of each run of one piece of work.
struct Timing {
    std::vector<double> elapsed, cpu;
    // Both clocks since `start`.
    void add(const Mark& start);
    // Times `work` once.
    template <typename F>
    void time(F&& work)
    {
        const Mark start;
        work();
        add(start);
    }
    // Medians and the slowest run, in milliseconds.
    double ms() const;
    double cpuMs() const;
    double slowestMs() const;
};

// Milliseconds since `startNs`.
double millis(qint64 startNs);

// One line of the spread of timed runs: "  <what> median <m> ms   min <a> ms   max <b> ms", with `what` padded
// to 34 characters.
void printMsSpread(const char* what, std::vector<double> ms);
// The same of runs timed in seconds, `what` padded to 38 characters.
void printSecondsSpread(const char* what, std::vector<double> seconds);

} // namespace bench
