// The candy button widget beside a QPushButton of the same size and caption, both drawn by
// QWidget::render into an image: a repaint (nothing changed since the last paint) and a first
// paint (a new widget, created, laid out and painted once, with no face kept from before).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

#include "candybutton/face_cache.h"
#include "paired_ratio.h"
#include "tovrin/candy_button_widget.h"

namespace {

constexpr int kWidth = 89;
constexpr int kHeight = 33;
const char* const kCaption = "163邮箱";

QFont captionFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    return font;
}

// Both kinds of button are painted with the same style object, into images of their size.
struct Scene {
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
    QImage candyImage{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};
    QImage qtImage{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};
    std::unique_ptr<tovrin::CandyButtonWidget> candy = newCandy();
    std::unique_ptr<QPushButton> qt = newQt();

    std::unique_ptr<tovrin::CandyButtonWidget> newCandy() {
        auto button = std::make_unique<tovrin::CandyButtonWidget>();
        button->setStyle(fusion.get());
        button->setFont(captionFont());
        button->setText(QString::fromUtf8(kCaption));
        button->setButtonStyle(tovrin::CandyButtonWidget::Candy2);
        button->resize(kWidth, kHeight);
        return button;
    }
    std::unique_ptr<QPushButton> newQt() {
        auto button = std::make_unique<QPushButton>(QString::fromUtf8(kCaption));
        button->setStyle(fusion.get());
        button->setFont(captionFont());
        button->resize(kWidth, kHeight);
        return button;
    }

    void repaintCandy() { paint(*candy, candyImage); }
    void repaintQt() { paint(*qt, qtImage); }
    void firstPaintCandy() {
        candy::clearFaceCache();
        auto button = newCandy();
        paint(*button, candyImage);
    }
    void firstPaintQt() {
        auto button = newQt();
        paint(*button, qtImage);
    }
    static void paint(QWidget& widget, QImage& image) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
};

void CandyWidgetRepaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.repaintCandy();
}

void QtPushButtonRepaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.repaintQt();
}

void CandyWidgetFirstPaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.firstPaintCandy();
}

void QtPushButtonFirstPaint(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.firstPaintQt();
}

BENCHMARK(CandyWidgetRepaint);
BENCHMARK(QtPushButtonRepaint);
BENCHMARK(CandyWidgetFirstPaint);
BENCHMARK(QtPushButtonFirstPaint);

// The ratios measured side by side (see paired_ratio.h): both sides meet the same load.
void printPairedRatios() {
    Scene scene;
    const bench::PairedTimes repaint =
        bench::measurePaired([&] { scene.repaintCandy(); }, [&] { scene.repaintQt(); });
    const bench::PairedTimes first =
        bench::measurePaired([&] { scene.firstPaintCandy(); }, [&] { scene.firstPaintQt(); });
    std::printf(
        "\nside by side, median of rounds        widget ns  qpushbutton ns  ratio (q1-q3)\n");
    std::printf("repaint of an unchanged button     %10.0f %12.0f %8.2f (%.2f-%.2f)\n",
                repaint.firstNs, repaint.secondNs, repaint.ratio, repaint.lowRatio,
                repaint.highRatio);
    std::printf("first paint of a new button        %10.0f %12.0f %8.2f (%.2f-%.2f)\n",
                first.firstNs, first.secondNs, first.ratio, first.lowRatio, first.highRatio);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printPairedRatios();
    return 0;
}
