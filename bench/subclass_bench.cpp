// Cost of the interception hook per message, next to the same message sent to a window that is
// not intercepted:
//   (a) straight to the window's own procedure,
//   (b) through the hook while the message is in no table (the tables hold other messages),
//   (c) through the hook and the owner's callback after the previous procedure.
// The hook's own cost for a message in no table is (b)/(a); the aim is at most 1.1.
// The window of (a) to (c) does almost nothing with a message, which makes the hook's share
// as large as it can be. (d) and (e) repeat (a) and (b) on a launcher button's window: a
// candy button on its forms-layer child window, whose procedure runs the button's own
// mouse-move handling.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

#include "candybutton/candy_button_window.h"
#include "forms/message_types.h"
#include "forms/window_registry.h"
#include "paired_ratio.h"
#include "subclass/subclass_service.h"

namespace {

using forms::HWND;
using forms::LPARAM;
using forms::LRESULT;
using forms::UINT;
using forms::WPARAM;

// The most the hook may add to a message it does not handle.
constexpr double kHookGoal = 1.10;

class TrivialWindow : public forms::WindowTarget {
  public:
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM) override {
        return static_cast<LRESULT>(message ^ wParam);
    }
};

class LightOwner : public subclass::SubclassOwner {
  public:
    std::string className() const override { return "CandyButton"; }
    void onSubclassMessage(bool, bool&, LRESULT& result, HWND, UINT, WPARAM, LPARAM,
                           std::intptr_t& userValue) override {
        result += userValue;
    }
};

// A registered window, intercepted by `owner` when asked.
struct Scene {
    TrivialWindow target;
    LightOwner owner;
    subclass::SubclassService service{&owner};
    HWND window = forms::registerWindow(&target);

    ~Scene() {
        service.unsubclassAll();
        forms::unregisterWindow(window);
    }
    void intercept() {
        service.subclass(window, 1);
        service.hookMessage(window, forms::WM_LBUTTONDOWN, subclass::kDeliverBefore);
        service.hookMessage(window, forms::WM_LBUTTONUP, subclass::kDeliverBefore);
        service.hookMessage(window, forms::WM_MOUSELEAVE, subclass::kDeliverAfter);
        service.hookMessage(window, forms::WM_SETFOCUS, subclass::kDeliverAfter);
    }
};

void send(benchmark::State& state, HWND window) {
    WPARAM wParam = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(forms::sendMessage(window, forms::WM_MOUSEMOVE, wParam, 0));
        wParam = (wParam + 1) & 7;
    }
}

void BM_Direct(benchmark::State& state) {
    Scene scene;
    send(state, scene.window);
}

void BM_HookNoTable(benchmark::State& state) {
    Scene scene;
    scene.intercept();
    send(state, scene.window);
}

void BM_HookAfterCallback(benchmark::State& state) {
    Scene scene;
    scene.intercept();
    scene.service.hookMessage(scene.window, forms::WM_MOUSEMOVE, subclass::kDeliverAfter);
    send(state, scene.window);
}

// A launcher button at design size, not intercepting its own window (design-time mode), so
// that only the interception added here is measured.
struct ButtonScene {
    candy::CandyButtonWindow button{nullptr, false};
    LightOwner owner;
    subclass::SubclassService service{&owner};

    ButtonScene() {
        candy::MemoryPropertyBag bag;
        bag.write("Style", std::int32_t{2}, std::int32_t{0});
        bag.write("Caption", QStringLiteral("163邮箱"), QString());
        bag.write("ColorScheme", std::int32_t{5}, std::int32_t{0});
        button.readProperties(bag);
        button.setBoundsTwips(0, 0, 1335, 495);
    }
    ~ButtonScene() { service.unsubclassAll(); }
};

void sendMoves(benchmark::State& state, HWND window) {
    int x = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            forms::sendMessage(window, forms::WM_MOUSEMOVE, 0, forms::makeMouseLParam(x, 12)));
        x = x == 40 ? 10 : x + 1;
    }
}

void BM_ButtonDirect(benchmark::State& state) {
    ButtonScene scene;
    sendMoves(state, scene.button.handle());
}

void BM_ButtonHookNoTable(benchmark::State& state) {
    ButtonScene scene;
    const HWND window = scene.button.handle();
    scene.service.subclass(window, 1);
    scene.service.hookMessage(window, forms::WM_MOUSELEAVE, subclass::kDeliverAfter);
    sendMoves(state, window);
}

BENCHMARK(BM_Direct)->Repetitions(7);
BENCHMARK(BM_HookNoTable)->Repetitions(7);
BENCHMARK(BM_HookAfterCallback)->Repetitions(7);
BENCHMARK(BM_ButtonDirect)->Repetitions(7);
BENCHMARK(BM_ButtonHookNoTable)->Repetitions(7);

// The ratios of the hook against a straight send, each measured side by side (see
// paired_ratio.h): the figures above come from benchmarks run one after another, which a busy
// machine moves apart; these hold up. Two windows of each kind, one intercepted.
void printPairedRatios() {
    std::printf(
        "\nside by side, median of rounds     hook ns   straight ns   ratio  (middle half)\n");
    WPARAM wParam = 0;
    const auto sendTo = [&](HWND window) {
        benchmark::DoNotOptimize(forms::sendMessage(window, forms::WM_MOUSEMOVE, wParam, 0));
        wParam = (wParam + 1) & 7;
    };
    Scene plain, hooked;
    hooked.intercept();
    const bench::PairedTimes bare = bench::measurePaired([&] { sendTo(hooked.window); },
                                                         [&] { sendTo(plain.window); }, 61, 2e5);
    std::printf("%-32s %10.2f %13.2f %7.3f  (%.3f-%.3f)\n", "(b)/(a) bare window", bare.firstNs,
                bare.secondNs, bare.ratio, bare.lowRatio, bare.highRatio);

    ButtonScene plainButton, hookedButton;
    const HWND hookedWindow = hookedButton.button.handle();
    hookedButton.service.subclass(hookedWindow, 1);
    hookedButton.service.hookMessage(hookedWindow, forms::WM_MOUSELEAVE, subclass::kDeliverAfter);
    int x = 10;
    const auto moveOver = [&](HWND window) {
        benchmark::DoNotOptimize(
            forms::sendMessage(window, forms::WM_MOUSEMOVE, 0, forms::makeMouseLParam(x, 12)));
        x = x == 40 ? 10 : x + 1;
    };
    const bench::PairedTimes button = bench::measurePaired(
        [&] { moveOver(hookedWindow); }, [&] { moveOver(plainButton.button.handle()); }, 61, 2e5);
    std::printf("%-32s %10.2f %13.2f %7.3f  (%.3f-%.3f)\n", "(e)/(d) launcher button's window",
                button.firstNs, button.secondNs, button.ratio, button.lowRatio, button.highRatio);
    bench::printGoal("hook on a bare window, message in no table / straight", bare.ratio,
                     kHookGoal);
    bench::printGoal("hook on a launcher button's window / straight", button.ratio, kHookGoal);
}

struct Times {
    double real = 0;
    double cpu = 0;
};

// Reports as usual and keeps the median times per message of each benchmark.
class MedianKeeper : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Times> medians;
};

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a throwing benchmark ends the run, reported
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianKeeper reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Wall-clock time suffers most when the cores are shared; CPU time is shown beside it.
    const auto& m = reporter.medians;
    const auto direct = m.find("BM_Direct");
    if (direct == m.end() || direct->second.real <= 0 || direct->second.cpu <= 0) {
        printPairedRatios();
        return 0;
    }
    std::printf("\n%-32s %10s %8s %10s %8s\n", "median per message", "real ns", "ratio", "cpu ns",
                "ratio");
    const std::pair<const char*, const char*> rows[] = {
        {"BM_Direct", "(a) straight to the window"},
        {"BM_HookNoTable", "(b) hook, message in no table"},
        {"BM_HookAfterCallback", "(c) hook and after-callback"},
    };
    for (const auto& [name, label] : rows) {
        const auto it = m.find(name);
        if (it == m.end()) continue;
        const Times& t = it->second;
        std::printf("%-32s %10.2f %8.3f %10.2f %8.3f\n", label, t.real,
                    t.real / direct->second.real, t.cpu, t.cpu / direct->second.cpu);
    }
    std::printf("aim: (b)/(a) at most 1.100\n");
    const auto button = m.find("BM_ButtonDirect");
    const auto hooked = m.find("BM_ButtonHookNoTable");
    if (button != m.end() && hooked != m.end() && button->second.cpu > 0) {
        std::printf("%-32s %10.2f %8.3f %10.2f %8.3f\n", "(d) launcher button's window",
                    button->second.real, 1.0, button->second.cpu, 1.0);
        std::printf("%-32s %10.2f %8.3f %10.2f %8.3f\n", "(e) its hook, message in no table",
                    hooked->second.real, hooked->second.real / button->second.real,
                    hooked->second.cpu, hooked->second.cpu / button->second.cpu);
    }
    printPairedRatios();
    return 0;
}
