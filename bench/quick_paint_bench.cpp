// The candy button's Qt Quick item against a Qt Quick Controls Button in the same window: a
// first paint (the item made from QML, placed, and the window's next frame) and a repaint (a
// look changed and the next frame), each frame rendered whole by Qt Quick's software renderer
// and read back. The ratios at the end are measured side by side (see paired_ratio.h).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

#include "paired_ratio.h"

namespace {

// Two items of the same size and caption, the candy one a glossy candy face.
constexpr char kCandyDocument[] =
    "import Tovrin.CandyButton\n"
    "CandyButton { width: 89; height: 33; text: \"163邮箱\"; buttonStyle: CandyButton.Candy2;"
    " colorScheme: CandyButton.BlueScheme }";
constexpr char kControlsDocument[] =
    "import QtQuick.Controls.Basic\n"
    "Button { width: 89; height: 33; text: \"163邮箱\" }";

class Scene {
  public:
    Scene() {
        m_engine.addImportPath(QStringLiteral(TOVRIN_QML_BUILD_DIR));
        m_candy.setData(kCandyDocument, QUrl());
        m_controls.setData(kControlsDocument, QUrl());
        m_window.resize(240, 100);
        m_window.show();
    }

    // An item of the document at x, in the window.
    std::unique_ptr<QQuickItem> make(bool candy, qreal x) {
        QQmlComponent& component = candy ? m_candy : m_controls;
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::abort();
        }
        item->setParentItem(m_window.contentItem());
        item->setPosition(QPointF(x, 10));
        return item;
    }

    // The window's next frame, rendered and read back.
    void frame() {
        const QImage shot = m_window.grabWindow();
        benchmark::DoNotOptimize(shot.constBits());
    }

    void firstPaint(bool candy) {
        std::unique_ptr<QQuickItem> item = make(candy, 10);
        frame();
    }

  private:
    QQmlEngine m_engine;
    QQmlComponent m_candy{&m_engine};
    QQmlComponent m_controls{&m_engine};
    QQuickWindow m_window;
};

Scene* scene = nullptr;

// Both items stand in the window; each repaint changes one look: the candy button's checked
// look, the Button's pressed look.
struct Repaints {
    Repaints() : candy(scene->make(true, 10)), controls(scene->make(false, 120)) {}
    void candyRepaint() {
        on = !on;
        candy->setProperty("checkedLook", on);
        scene->frame();
    }
    void controlsRepaint() {
        on = !on;
        controls->setProperty("down", on);
        scene->frame();
    }
    std::unique_ptr<QQuickItem> candy;
    std::unique_ptr<QQuickItem> controls;
    bool on = false;
};

void CandyItemFirstPaint(benchmark::State& state) {
    for (auto _ : state) scene->firstPaint(true);
}
BENCHMARK(CandyItemFirstPaint);

void ControlsButtonFirstPaint(benchmark::State& state) {
    for (auto _ : state) scene->firstPaint(false);
}
BENCHMARK(ControlsButtonFirstPaint);

void CandyItemRepaint(benchmark::State& state) {
    Repaints repaints;
    for (auto _ : state) repaints.candyRepaint();
}
BENCHMARK(CandyItemRepaint);

void ControlsButtonRepaint(benchmark::State& state) {
    Repaints repaints;
    for (auto _ : state) repaints.controlsRepaint();
}
BENCHMARK(ControlsButtonRepaint);

void printPaired(int rounds) {
    std::printf(
        "\nside by side, median of rounds      candy ns  button ns  candy/Button (quartiles)\n");
    const bench::PairedTimes first = bench::measurePaired([] { scene->firstPaint(true); },
                                                          [] { scene->firstPaint(false); }, rounds);
    std::printf("first paint                   %12.0f %10.0f %8.2f (%.2f-%.2f)\n", first.firstNs,
                first.secondNs, first.ratio, first.lowRatio, first.highRatio);
    Repaints repaints;
    const bench::PairedTimes again = bench::measurePaired(
        [&] { repaints.candyRepaint(); }, [&] { repaints.controlsRepaint(); }, rounds);
    std::printf("repaint                       %12.0f %10.0f %8.2f (%.2f-%.2f)\n", again.firstNs,
                again.secondNs, again.ratio, again.lowRatio, again.highRatio);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Scene theScene;
    scene = &theScene;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A brief run (the test that it runs at all) takes a few rounds only.
    const bool brief = qEnvironmentVariableIsSet("TOVRIN_BENCH_BRIEF");
    printPaired(brief ? 3 : 41);
    scene = nullptr;
    return 0;
}
