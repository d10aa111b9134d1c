// What one repaint of a candy button costs, beside a Qt push button painted by the Fusion
// style at the same size, and beside the floor: filling the Canvas and publishing it. A
// repaint copies a face kept from before; a first paint renders it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "candybutton/candy_button.h"
#include "candybutton/canvas.h"
#include "candybutton/caption_layout.h"
#include "candybutton/face_cache.h"
#include "candybutton/face_upscale.h"
#include "paired_ratio.h"

namespace {

// A face of a shape never painted before against Fusion's push button: the most it may take.
constexpr double kNeverPaintedGoal = 0.50;

struct Face {
    const char* name;
    const char* caption;
    int width;
    int height;
    candy::ButtonStyle style;
};

// The launcher's two button shapes.
const Face kMail{"mail_89x33_style2", "163邮箱", 89, 33, candy::ButtonStyle::Candy2};
const Face kAbout{"about_49x73_style3", "关于", 49, 73, candy::ButtonStyle::Candy3};

class BenchHost : public candy::CandyButtonHost {
  public:
    BenchHost(int width, int height, double ratio = 1.0)
        : m_width(width), m_height(height), m_ratio(ratio) {}
    void setWindowRegion(const std::optional<QRegion>&, bool) override {}
    void propertyChanged(candy::CandyProperty) override {}
    candy::FontDesc ambientFont() const override { return candy::FontDesc(); }
    bool userMode() const override { return true; }
    QString extenderName() const override { return QStringLiteral("CandyButton1"); }
    std::optional<candy::ColorValue> parentBackColor() const override {
        return candy::kSystemButtonFace;
    }
    forms::HWND windowHandle() const override { return 0; }
    void setMousePointer(int) override {}
    void facePublished(const QImage& face) override { benchmark::DoNotOptimize(face.constBits()); }
    double scaleWidth() const override { return m_width; }
    double scaleHeight() const override { return m_height; }
    double devicePixelRatio() const override { return m_ratio; }

  private:
    int m_width;
    int m_height;
    double m_ratio;
};

// A launcher button of the face's shape, green, captioned in 9-point Tahoma.
struct CandyScene {
    explicit CandyScene(const Face& face, double ratio = 1.0)
        : host(face.width, face.height, ratio), button(host) {
        button.setColorScheme(candy::ColorScheme::Green);
        candy::FontDesc font;
        font.name = QStringLiteral("Tahoma");
        font.points = 9;
        button.setFont(font);
        button.setCaption(QString::fromUtf8(face.caption));
        button.setStyle(face.style);
        button.reshape();
    }
    void redraw() {
        candy::ButtonState paintState = candy::StateNormal;
        button.redraw(paintState);
        benchmark::DoNotOptimize(button.faceImage().constBits());
    }
    // A repaint whose face has not been painted before on this thread: the face renderer at
    // work, as on a button's first paint or after a change of colour or size.
    void firstPaint() {
        candy::clearFaceCache();
        redraw();
    }

    BenchHost host;
    candy::CandyButton button;
};

// A Qt push button of the same size and caption, painted by the Fusion style into an image of
// the given device pixel ratio.
struct QtScene {
    QtScene(const Face& face, int ratio)
        : fusion(QStyleFactory::create(QStringLiteral("Fusion"))),
          button(QString::fromUtf8(face.caption)),
          image(face.width * ratio, face.height * ratio, QImage::Format_ARGB32_Premultiplied) {
        button.setStyle(fusion.get());
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(12);
        button.setFont(font);
        button.resize(face.width, face.height);
        image.setDevicePixelRatio(ratio);
    }
    void paint() {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }

    std::unique_ptr<QStyle> fusion;
    QPushButton button;
    QImage image;
};

void CandyRedraw(benchmark::State& state, const Face& face) {
    CandyScene scene(face);
    for (auto _ : state) scene.redraw();
}

void CandyFirstPaint(benchmark::State& state, const Face& face) {
    CandyScene scene(face);
    for (auto _ : state) scene.firstPaint();
}

// First paints of two buttons a column apart in turn, so that each is of another shape than
// the face before; the painter keeps both shapes.
void CandyFirstPaintNewShape(benchmark::State& state, const Face& face) {
    Face wider = face;
    ++wider.width;
    CandyScene scene(face);
    CandyScene widerScene(wider);
    bool toggle = false;
    for (auto _ : state) {
        toggle = !toggle;
        (toggle ? widerScene : scene).firstPaint();
    }
}

// First paints cycling over buttons of 64 widths around the face's, more shapes than the
// painter keeps, so that no face is of a shape it has kept. The widths average the face's, so
// the pixels painted stay those of the Qt button's size.
constexpr int kCycledWidths = 64;

struct CycledScenes {
    explicit CycledScenes(const Face& face) {
        for (int i = 0; i < kCycledWidths; ++i) {
            Face wider = face;
            wider.width += i - kCycledWidths / 2;
            scenes.push_back(std::make_unique<CandyScene>(wider));
        }
    }
    void firstPaintOfNext() {
        next = (next + 1) % kCycledWidths;
        scenes[static_cast<std::size_t>(next)]->firstPaint();
    }
    std::vector<std::unique_ptr<CandyScene>> scenes;
    int next = 0;
};

void CandyFirstPaintNeverRepeated(benchmark::State& state, const Face& face) {
    CycledScenes cycled(face);
    for (auto _ : state) cycled.firstPaintOfNext();
}

void QtPushButton(benchmark::State& state, const Face& face) {
    QtScene scene(face, 1);
    for (auto _ : state) scene.paint();
}

// The pipeline without the face renderer: caption layout and printing, publishing, clearing.
void CaptionAndPublish(benchmark::State& state, const Face& face) {
    candy::Canvas canvas;
    candy::FontDesc font;
    font.name = QStringLiteral("Tahoma");
    font.points = 9;
    canvas.setFont(font);
    canvas.resizeCanvas(face.width, face.height);
    candy::CaptionInputs inputs;
    inputs.caption = QString::fromUtf8(face.caption);
    inputs.cornerRadius = face.height / 2;
    inputs.scaleWidth = face.width;
    inputs.scaleHeight = face.height;
    for (auto _ : state) {
        candy::drawCaptionAndPicture(canvas, inputs, candy::StateNormal);
        QImage published = canvas.canvasImage();
        benchmark::DoNotOptimize(published.constBits());
        canvas.clearCanvas();
    }
}

void CanvasFloor(benchmark::State& state, const Face& face) {
    candy::Canvas canvas;
    canvas.resizeCanvas(face.width, face.height);
    for (auto _ : state) {
        canvas.fillBox(0, 0, face.width - 1, face.height - 1, candy::rgb(0, 128, 0));
        QImage published = canvas.canvasImage();
        benchmark::DoNotOptimize(published.constBits());
    }
}

// First paints against the Qt button measured side by side (see paired_ratio.h), which holds
// up on a busy machine where the figures above, taken one after another, wander. A first
// paint of a shape painted before (another state or colour of the same button, or another
// button of the same size), of two shapes in turn, and of a shape new each time are shown
// apart. The figures at device pixel ratio 2 are the benchmarks above (...At2).
void printPairedFirstPaints() {
    std::printf("\nside by side, median of rounds   candy ns   qt ns   first paint/qpushbutton\n");
    for (const Face* face : {&kMail, &kAbout}) {
        CandyScene candyScene(*face);
        QtScene qtAtOne(*face, 1);
        const bench::PairedTimes atOne =
            bench::measurePaired([&] { candyScene.firstPaint(); }, [&] { qtAtOne.paint(); });
        std::printf("%-20s at 1 %12.0f %8.0f %10.2f\n", face->name, atOne.firstNs, atOne.secondNs,
                    atOne.ratio);
        // Two buttons a column apart painted in turn: no face is of the shape painted just
        // before, but both shapes are kept.
        Face wider = *face;
        ++wider.width;
        CandyScene widerScene(wider);
        bool toggle = false;
        const bench::PairedTimes newShape = bench::measurePaired(
            [&] {
                toggle = !toggle;
                (toggle ? widerScene : candyScene).firstPaint();
            },
            [&] { qtAtOne.paint(); });
        std::printf("%-20s at 1 %12.0f %8.0f %10.2f  (two shapes in turn)\n", face->name,
                    newShape.firstNs, newShape.secondNs, newShape.ratio);
        // 64 widths around the face's in turn: no shape painted is one still kept.
        CycledScenes cycled(*face);
        const bench::PairedTimes neverRepeated =
            bench::measurePaired([&] { cycled.firstPaintOfNext(); }, [&] { qtAtOne.paint(); });
        std::printf("%-20s at 1 %12.0f %8.0f %10.2f  (64 widths in turn, none kept)\n", face->name,
                    neverRepeated.firstNs, neverRepeated.secondNs, neverRepeated.ratio);
        const std::string figure =
            std::string(face->name) + ": first paint of a shape never painted / QPushButton";
        bench::printGoal(figure.c_str(), neverRepeated.ratio, kNeverPaintedGoal);
    }
}

// Keeps the CPU time per iteration of every benchmark while printing as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Iteration || mean) {
                std::string name = run.run_name.function_name;
                if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
                m_timeNs[name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& times() const { return m_timeNs; }

  private:
    std::map<std::string, double> m_timeNs;
};

void printRatios(const std::map<std::string, double>& times) {
    std::printf("\n");
    for (const Face* face : {&kMail, &kAbout}) {
        const auto find = [&](const char* kind) -> double {
            const auto it = times.find(std::string(kind) + "/" + face->name);
            return it == times.end() ? 0.0 : it->second;
        };
        const double redraw = find("CandyRedraw");
        const double qt = find("QtPushButton");
        const double floor = find("CanvasFloor");
        const double caption = find("CaptionAndPublish");
        const double first = find("CandyFirstPaint");
        if (redraw <= 0 || qt <= 0 || floor <= 0 || caption <= 0) continue;
        std::printf(
            "%-20s redraw/qpushbutton = %.2f, redraw/floor = %.1f, "
            "caption+publish/qpushbutton = %.2f\n",
            face->name, redraw / qt, redraw / floor, caption / qt);
        if (first > 0)
            std::printf("%-20s first paint/qpushbutton = %.2f\n", face->name, first / qt);
        const double newShape = find("CandyFirstPaintNewShape");
        if (newShape > 0) {
            std::printf("%-20s first paint of two shapes in turn/qpushbutton = %.2f\n", face->name,
                        newShape / qt);
        }
        const double neverRepeated = find("CandyFirstPaintNeverRepeated");
        if (neverRepeated > 0) {
            std::printf("%-20s first paint of 64 widths in turn/qpushbutton = %.2f\n", face->name,
                        neverRepeated / qt);
        }
    }
}

// --- At device pixel ratio 2 -------------------------------------------------------------
// A high-density screen: the candy face is painted in pixels, scaled smoothly to device pixels
// and captioned there; the push button is rendered by Fusion into an image of ratio 2.

constexpr double kHighDensity = 2.0;

// A face not painted before on this thread, at ratio 2: as on a first paint, nothing of it is
// kept anywhere, neither the face in pixels nor its scaled copy. The hover look is painted, in
// a hover colour not used for the last 64 paints; setting the colour paints the normal look,
// outside the timing.
void CandyFirstPaintAt2(benchmark::State& state, const Face& face) {
    CandyScene scene(face, kHighDensity);
    candy::CandyButton& button = scene.button;
    int paints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        button.setColorButtonHover(candy::rgb(0, 160, paints++ % 64));
        candy::clearFaceCache();
        state.ResumeTiming();
        candy::ButtonState paintState = candy::StateHover;
        button.redraw(paintState);
        benchmark::DoNotOptimize(button.faceImage().constBits());
    }
}

// A repaint of a look painted before, at ratio 2.
void CandyRedrawAt2(benchmark::State& state, const Face& face) {
    CandyScene scene(face, kHighDensity);
    for (auto _ : state) scene.redraw();
}

// The step a high-density face adds: the pixel art scaled smoothly to device pixels.
void ScaleToDeviceAt2(benchmark::State& state, const Face& face) {
    candy::Canvas canvas;
    canvas.resizeCanvas(face.width, face.height);
    for (int y = 0; y < face.height; ++y) {
        canvas.fillBox(0, y, face.width - 1, y, candy::rgb(0, 100 + y, 0));
    }
    for (auto _ : state) {
        QImage scaled =
            candy::upscaleSmoothly(canvas.bits(), face.width, face.height, kHighDensity);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}

void QtPushButtonAt2(benchmark::State& state, const Face& face) {
    QtScene scene(face, static_cast<int>(kHighDensity));
    for (auto _ : state) scene.paint();
}

void printRatiosAt2(const std::map<std::string, double>& times) {
    for (const Face* face : {&kMail, &kAbout}) {
        const auto find = [&](const char* kind) -> double {
            const auto it = times.find(std::string(kind) + "/" + face->name);
            return it == times.end() ? 0.0 : it->second;
        };
        const double qt = find("QtPushButtonAt2");
        const double first = find("CandyFirstPaintAt2");
        const double redraw = find("CandyRedrawAt2");
        if (qt <= 0 || first <= 0 || redraw <= 0) continue;
        std::printf(
            "%-20s first paint/qpushbutton at ratio 2 = %.2f, redraw/qpushbutton at ratio 2 = "
            "%.2f\n",
            face->name, first / qt, redraw / qt);
    }
}

}  // namespace

BENCHMARK_CAPTURE(CandyFirstPaintAt2, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CandyRedrawAt2, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(QtPushButtonAt2, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(ScaleToDeviceAt2, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CandyFirstPaintAt2, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(CandyRedrawAt2, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(QtPushButtonAt2, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(ScaleToDeviceAt2, about_49x73_style3, kAbout);

BENCHMARK_CAPTURE(CandyRedraw, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CandyFirstPaint, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CandyFirstPaintNewShape, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CandyFirstPaintNeverRepeated, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(QtPushButton, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CaptionAndPublish, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CanvasFloor, mail_89x33_style2, kMail);
BENCHMARK_CAPTURE(CandyRedraw, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(CandyFirstPaint, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(CandyFirstPaintNewShape, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(CandyFirstPaintNeverRepeated, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(QtPushButton, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(CaptionAndPublish, about_49x73_style3, kAbout);
BENCHMARK_CAPTURE(CanvasFloor, about_49x73_style3, kAbout);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int appArgc = 1;
    QApplication app(appArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printRatios(reporter.times());
    printRatiosAt2(reporter.times());
    printPairedFirstPaints();
    return 0;
}
