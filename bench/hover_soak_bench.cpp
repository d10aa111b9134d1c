// A soak of one hosted candy button: pointer entry, press, release and leave, over and over,
// through the window's procedure chain (the button's interception included) with the event
// loop turning between cycles. Reports the time of one cycle and the resident memory before
// and after 10,000 cycles.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "candybutton/candy_button_window.h"
#include "forms/leave_tracking.h"
#include "forms/message_types.h"
#include "forms/window_registry.h"

namespace {

constexpr int kSoakCycles = 10000;

// VmRSS of this process in kB, from /proc/self/status; -1 where it cannot be read.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

class HostedButton {
  public:
    HostedButton() {
        m_parent.resize(200, 100);
        m_window = new candy::CandyButtonWindow(&m_parent);
        m_window->setObjectName(QStringLiteral("CandyButton1"));
        candy::MemoryPropertyBag bag;
        const candy::PropertyValue none;
        bag.write(QStringLiteral("Caption"), QString::fromUtf8("163邮箱"), none);
        bag.write(QStringLiteral("Style"), std::int32_t{2}, none);
        bag.write(QStringLiteral("ColorScheme"), candy::storedNumber(candy::ColorScheme::Green),
                  none);
        bag.write(QStringLiteral("ColorButtonUp"), std::int32_t{0x00008000}, none);
        bag.write(QStringLiteral("ColorButtonHover"), std::int32_t{0x0000A000}, none);
        bag.write(QStringLiteral("ColorButtonDown"), std::int32_t{0x0000C000}, none);
        bag.write(QStringLiteral("ColorBright"), std::int32_t{0x0000FF00}, none);
        m_window->readProperties(bag);
        m_window->setGeometry(10, 10, 89, 33);
        QObject::connect(m_window, &candy::CandyButtonWindow::clicked, [this] { ++clicks; });
        QObject::connect(m_window, &candy::CandyButtonWindow::mouseEnter, [this] { ++enters; });
        QObject::connect(m_window, &candy::CandyButtonWindow::mouseLeave, [this] { ++leaves; });
        m_parent.show();
        QCoreApplication::processEvents();
    }

    // Entry, press, release and leave: the hover, pressed, hover and normal looks.
    void cycle() {
        const forms::HWND h = m_window->handle();
        const forms::LPARAM inside = forms::makeMouseLParam(44, 16);
        forms::sendMessage(h, forms::WM_MOUSEMOVE, 0, inside);
        forms::sendMessage(h, forms::WM_LBUTTONDOWN, forms::MK_LBUTTON, inside);
        forms::sendMessage(h, forms::WM_LBUTTONUP, 0, inside);
        // The pointer leaves: the pending leave request becomes WM_MOUSELEAVE.
        forms::notifyPointerLeft(h);
        QCoreApplication::processEvents();
    }

    long clicks = 0;
    long enters = 0;
    long leaves = 0;

  private:
    QWidget m_parent;
    candy::CandyButtonWindow* m_window;
};

void hoverCycle(benchmark::State& state, HostedButton& button) {
    for (auto _ : state) button.cycle();
}

void hoverSoak(benchmark::State& state, HostedButton& button) {
    for (int i = 0; i < 200; ++i) button.cycle();  // caches and the backing store settle
    const long before = residentKilobytes();
    const long clicksBefore = button.clicks;
    const long entersBefore = button.enters;
    const long leavesBefore = button.leaves;
    for (auto _ : state) {
        for (int i = 0; i < kSoakCycles; ++i) button.cycle();
    }
    const long after = residentKilobytes();
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(after);
    state.counters["clicks"] = static_cast<double>(button.clicks - clicksBefore);
    state.counters["enters"] = static_cast<double>(button.enters - entersBefore);
    state.counters["leaves"] = static_cast<double>(button.leaves - leavesBefore);
    std::printf("hover soak, %d cycles: VmRSS before %ld kB, after %ld kB, growth %ld kB\n",
                kSoakCycles, before, after, after - before);
}

// Buttons made and destroyed on one container, as a form that is opened and closed again.
void createDestroySoak(benchmark::State& state) {
    QWidget parent;
    parent.resize(200, 100);
    parent.show();
    auto cycle = [&parent] {
        auto* window = new candy::CandyButtonWindow(&parent);
        candy::MemoryPropertyBag bag;
        bag.write(QStringLiteral("Style"), std::int32_t{2}, candy::PropertyValue());
        window->readProperties(bag);
        window->setGeometry(10, 10, 89, 33);
        window->show();
        forms::sendMessage(window->handle(), forms::WM_MOUSEMOVE, 0,
                           forms::makeMouseLParam(44, 16));
        QCoreApplication::processEvents();
        delete window;
    };
    for (int i = 0; i < 200; ++i) cycle();
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (int i = 0; i < kSoakCycles; ++i) cycle();
    }
    const long after = residentKilobytes();
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(after);
    std::printf(
        "create/destroy soak, %d buttons: VmRSS before %ld kB, after %ld kB, growth %ld kB\n",
        kSoakCycles, before, after, after - before);
}
}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a throwing benchmark ends the run, reported
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The hover benchmarks share one button, made after the application object and gone
    // before it: a widget must not outlive QApplication into the exit handlers.
    HostedButton button;
    benchmark::RegisterBenchmark("BM_HoverCycle", hoverCycle, std::ref(button))
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_HoverSoak", hoverSoak, std::ref(button))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CreateDestroySoak", createDestroySoak)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
