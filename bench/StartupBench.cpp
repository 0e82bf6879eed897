// Time from process start to the first painted frame of the first window, and peak memory, for
// the game's real start-up ("program"), a bare Qt window of the same content size ("bare"), or,
// for reference, that bare window showing one line of text ("bare-text": the fixed price of the
// font system, which an empty window never pays). Prints one line:
//   mode=program platform=xcb clock=spawn app_ms=... shown_ms=... paint_ms=... frame_ms=...
//   cpu_ms=... maxrss_kb=... qt=6.4.2
// app_ms: the application object exists (with the menu bar, for the program); shown_ms: the
// window is built and shown; paint_ms: its first paint event begins; frame_ms: that first paint
// pass, every widget of the window included, has finished; cpu_ms: processor time used by then
// (less disturbed than wall time by other load on the machine); maxrss_kb: peak memory by then.
//
// The start of the process is taken from BENCH_SPAWN_MONO_NS (CLOCK_MONOTONIC in nanoseconds,
// set by the driver just before it spawns this program); without it from /proc/self/stat, whose
// start time has only clock-tick resolution (10 ms on most systems).

#include "shell/Startup.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kBareWidth = 580;
constexpr int kBareHeight = 609;
constexpr int kGiveUpMs = 20000;

std::int64_t nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

// Where the process start lies, as a time on `clock`, and which method found it.
struct ProcessStart {
    clockid_t clock = CLOCK_MONOTONIC;
    std::int64_t ns = 0;
    const char *method = "spawn";
};

ProcessStart findProcessStart()
{
    if (const char *spawn = std::getenv("BENCH_SPAWN_MONO_NS"); spawn && *spawn)
        return {CLOCK_MONOTONIC, std::strtoll(spawn, nullptr, 10), "spawn"};

    // Field 22 of /proc/self/stat is the start time in clock ticks after boot; the command name
    // (field 2) may hold spaces, so fields are counted from its closing parenthesis.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int index = 3; index <= 22 && rest >> field; ++index) {
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    const std::int64_t startTicks = std::strtoll(field.c_str(), nullptr, 10);
    return {CLOCK_BOOTTIME, startTicks * (1'000'000'000 / ticks), "procstat"};
}

ProcessStart gStart;

double msSinceStart()
{
    return double(nowNs(gStart.clock) - gStart.ns) / 1e6;
}

double gAppMs = 0;
double gShownMs = 0;

// Processor time of the whole process so far, user and system, all threads.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &tv) { return double(tv.tv_sec) * 1e3 + tv.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Watches the whole application for the first paint of a visible top-level widget. Once that
// paint pass, children included, is over and control is back in the event loop, it reports and
// ends the loop.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(const char *mode)
        : mMode(mode)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!mSeen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && widget->isVisible()) {
                mSeen = true;
                mPaintMs = msSinceStart();
                QMetaObject::invokeMethod(this, &FirstFrameWatch::report, Qt::QueuedConnection);
            }
        }
        return false;
    }

    bool Seen() const { return mSeen; }

private:
    void report()
    {
        const double frameMs = msSinceStart();
        std::printf("mode=%s platform=%s clock=%s app_ms=%.3f shown_ms=%.3f paint_ms=%.3f "
                    "frame_ms=%.3f cpu_ms=%.3f maxrss_kb=%ld qt=%s\n",
                    mMode, qPrintable(QGuiApplication::platformName()), gStart.method, gAppMs,
                    gShownMs, mPaintMs, frameMs, cpuMs(), peakRssKb(), qVersion());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const char *mMode;
    bool mSeen = false;
    double mPaintMs = 0;
};

int giveUp()
{
    std::fprintf(stderr, "bench-startup: no frame was painted within %d ms\n", kGiveUpMs);
    return 2;
}

int runProgram(int argc, char **argv)
{
    // The same steps as main(), with the watch in place before the window is built.
    Startup::SetArguments(argc, argv);
    Startup::_EarlyStartup();
    gAppMs = msSinceStart();
    FirstFrameWatch watch("program");
    qApp->installEventFilter(&watch);
    Startup::_LateStartup();
    gShownMs = msSinceStart();
    QTimer::singleShot(kGiveUpMs, qApp, [] { QCoreApplication::exit(2); });
    QCoreApplication::exec();
    const bool seen = watch.Seen();
    qApp->removeEventFilter(&watch);
    Startup::Finish();
    return seen ? 0 : giveUp();
}

int runBare(int argc, char **argv, bool withText)
{
    QApplication app(argc, argv);
    gAppMs = msSinceStart();
    FirstFrameWatch watch(withText ? "bare-text" : "bare");
    app.installEventFilter(&watch);
    QWidget window;
    window.resize(kBareWidth, kBareHeight);
    if (withText)
        (new QLabel(QStringLiteral("Talvik Pentoro"), &window))->move(20, 10);
    window.show();
    gShownMs = msSinceStart();
    QTimer::singleShot(kGiveUpMs, &app, [] { QCoreApplication::exit(2); });
    QCoreApplication::exec();
    return watch.Seen() ? 0 : giveUp();
}

} // namespace

int main(int argc, char **argv)
{
    gStart = findProcessStart();
    if (argc >= 2 && std::strcmp(argv[1], "program") == 0)
        return runProgram(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "bare") == 0)
        return runBare(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "bare-text") == 0)
        return runBare(argc, argv, true);
    std::fprintf(stderr, "usage: %s program|bare|bare-text\n", argv[0]);
    return 1;
}
