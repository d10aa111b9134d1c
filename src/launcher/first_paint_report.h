#pragma once
// Start-up measurement: when a top-level window has painted its first frame on screen, prints
// one line and ends the event loop. The start-up benchmark runs the launcher and a bare Qt
// program with this same code, so both stop the clock at the same moment in the same way.
//
// The line is
//   first-paint monotonic_ns=N elapsed_ms=E vmrss_kb=R webengine=yes|no
// monotonic_ns: CLOCK_MONOTONIC at that moment (the benchmark subtracts the time it started
// the process); elapsed_ms: since the kernel's start time of the process (10 ms steps);
// vmrss_kb: resident memory; webengine: whether Qt WebEngine is mapped into the process.
//
// Before it, the launcher prints the phases of its start that it marked, in order, one line each:
//   phase name=NAME monotonic_ns=N vmrss_kb=R
// taken when the phase ended, so that the benchmark shows where the time and memory went.
//
// Header only, so that the bare benchmark program needs nothing but Qt.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace launcher::startup {

inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Milliseconds since the kernel started this process, or -1.
inline double millisecondsSinceProcessStart() {
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (file == nullptr) return -1;
    char line[1024] = {};
    const size_t length = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    line[length] = '\0';
    // The command name is in parentheses and may hold spaces: count fields after the last ')'.
    const char* field = std::strrchr(line, ')');
    if (field == nullptr) return -1;
    // After ')' comes field 3 (state); the start time is field 22.
    for (int index = 2; index < 22 && field != nullptr; ++index) {
        field = std::strchr(field + 1, ' ');
    }
    if (field == nullptr) return -1;
    const double startTicks = std::strtod(field + 1, nullptr);
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double nowMs = sinceBoot.tv_sec * 1e3 + sinceBoot.tv_nsec / 1e6;
    return nowMs - startTicks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The VmRSS line of /proc/self/status in kB, or -1.
inline long residentKilobytes() {
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (file == nullptr) return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kilobytes = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return kilobytes;
}

inline bool webEngineMapped() {
    std::FILE* file = std::fopen("/proc/self/maps", "r");
    if (file == nullptr) return false;
    char line[4096];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, file) != nullptr) {
        found = std::strstr(line, "libQt6WebEngine") != nullptr;
    }
    std::fclose(file);
    return found;
}

// The end of one phase of the start: what the clock and the resident memory say then.
struct PhaseMark {
    const char* name;
    long long monotonicNs;
    long residentKb;
};

inline bool reportingFirstPaint() {
    static const bool kReporting = qEnvironmentVariableIntValue("TOVRIN_REPORT_FIRST_PAINT") == 1;
    return kReporting;
}

inline std::vector<PhaseMark>& phaseMarks() {
    static std::vector<PhaseMark> marks;
    return marks;
}

// Marks the end of a phase of the start; costs nothing unless the first paint is reported.
inline void markPhase(const char* name) {
    if (reportingFirstPaint()) {
        phaseMarks().push_back({name, monotonicNanoseconds(), residentKilobytes()});
    }
}

inline void printFirstPaintReport() {
    const long long stamp = monotonicNanoseconds();
    for (const PhaseMark& mark : phaseMarks()) {
        std::printf("phase name=%s monotonic_ns=%lld vmrss_kb=%ld\n", mark.name, mark.monotonicNs,
                    mark.residentKb);
    }
    const double elapsed = millisecondsSinceProcessStart();
    std::printf("first-paint monotonic_ns=%lld elapsed_ms=%.0f vmrss_kb=%ld webengine=%s\n", stamp,
                elapsed, residentKilobytes(), webEngineMapped() ? "yes" : "no");
    std::fflush(stdout);
}

// Watches a top-level widget. The first paint event it receives while its window is exposed
// starts the report, which runs once that paint, the children's and the flush to the screen
// are done, and then quits the application.
class FirstPaintReporter : public QObject {
  public:
    explicit FirstPaintReporter(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_reported && watched == m_window && event->type() == QEvent::Paint &&
            m_window->windowHandle() != nullptr && m_window->windowHandle()->isExposed()) {
            m_reported = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    printFirstPaintReport();
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* m_window;
    bool m_reported = false;
};

}  // namespace launcher::startup
