// The built program on a desktop whose screen is set to 144 dots per inch (Xft.dpi, as a
// desktop's display settings set it), which Qt turns into a device pixel ratio of 1.5: the
// windows open at their layout's size in device pixels, a click on a button runs its action,
// and the pointer on a button's cut corner does not light the button up.
//
// This test program itself works in device pixels (no scaling of its own), so that what it
// reads of the screen is what the X server holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>

namespace {

// Before the application object exists.
const bool kUnscaledTestProgram = qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

constexpr double kRatio = 1.5;

QString RunTool(const QString& program, const QStringList& arguments,
                const QByteArray& input = QByteArray()) {
    QProcess process;
    process.start(program, arguments);
    process.waitForStarted();
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::optional<QString> WindowTitled(const QString& title) {
    static const QRegularExpression kLine(QStringLiteral("^(\\S+)\\s+\\S+\\s+\\S+ (.*)$"));
    for (const QString& line : RunTool("wmctrl", {"-l"}).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = kLine.match(line);
        if (match.hasMatch() && match.captured(2) == title) return match.captured(1);
    }
    return std::nullopt;
}

// The client window's place and size on the screen, in the X server's pixels.
QRect ClientGeometry(const QString& window) {
    const QString shell = RunTool("xdotool", {"getwindowgeometry", "--shell", window});
    auto value = [&](const char* key) {
        const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        return line.match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

// A length of the layout, in pixels, as the window system gets it at the ratio.
int OnScreen(int pixels) { return static_cast<int>(std::lround(pixels * kRatio)); }

QRgb ScreenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

class HighDensityDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kUnscaledTestProgram);
        savedResources = RunTool("xrdb", {"-query"});
        RunTool("xrdb", {"-merge"}, "Xft.dpi: 144\n");
        ASSERT_TRUE(RunTool("xrdb", {"-query"}).contains("Xft.dpi:\t144"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                                 "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
            env.remove(name);
        }
        tovrin.setProcessEnvironment(env);
        tovrin.start(QStringLiteral(TOVRIN_PROGRAM), {});
        ASSERT_TRUE(tovrin.waitForStarted());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (main = WindowTitled(kMainTitle)).has_value(); }, 60000));
        // The opening animation is over once the client area has its full size.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return ClientGeometry(*main).size() == QSize(OnScreen(545), OnScreen(426)); },
            10000))
            << "the main window's client area: " << ClientGeometry(*main).width() << "x"
            << ClientGeometry(*main).height();
        client = ClientGeometry(*main);
    }

    void TearDown() override {
        for (const QString& title : {kMainTitle, QString::fromUtf8("关于")}) {
            if (const auto window = WindowTitled(title)) RunTool("wmctrl", {"-i", "-c", *window});
        }
        if (!tovrin.waitForFinished(30000)) tovrin.kill();
        RunTool("xrdb", {"-load"},
                savedResources.toUtf8().isEmpty() ? QByteArray("\n") : savedResources.toUtf8());
    }

    // A point of the main window's layout (pixels) as a screen position.
    QPoint OnClient(QPointF layout) const {
        return client.topLeft() + QPoint(static_cast<int>(std::floor(layout.x() * kRatio)),
                                         static_cast<int>(std::floor(layout.y() * kRatio)));
    }
    void PointerTo(QPoint at) {
        RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(300);  // the program repaints on its own time
    }

    const QString kMainTitle = QString::fromUtf8("Tovrin综合应用  测试版");
    QString savedResources;
    QTemporaryDir config;
    QTemporaryDir runtime;
    QProcess tovrin;
    std::optional<QString> main;
    QRect client;
};

TEST_F(HighDensityDesktop, AClickOnAboutOpensTheAboutWindowAtItsSizeInDevicePixels) {
    // CandyButton20, "关于": 49 x 73 pixels at (48, 352).
    PointerTo(OnClient(QPointF(48 + 24, 352 + 36)));
    RunTool("xdotool", {"click", "1"});
    std::optional<QString> about;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (about = WindowTitled(QString::fromUtf8("关于"))).has_value(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ClientGeometry(*about).size() == QSize(OnScreen(335), OnScreen(183)); },
        10000))
        << ClientGeometry(*about).width() << "x" << ClientGeometry(*about).height();
}

TEST_F(HighDensityDesktop, ThePointerOnACutCornerLightsNothing) {
    // CandyButton1, "163邮箱": 89 x 33 pixels at (272, 224), corners cut round 16 pixels.
    const QPointF button(272, 224);
    const QPoint body = OnClient(button + QPointF(44, 28));  // below the caption
    PointerTo(OnClient(QPointF(20, 50)));                    // the background
    const QRgb normal = ScreenPixel(body);

    PointerTo(OnClient(button + QPointF(44, 16)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenPixel(body) != normal; }, 5000))
        << "the pointer on the button lights it";

    // The device pixels nearest the corner lie outside the button's shape.
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 2)}) {
        PointerTo(OnClient(button) + corner);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenPixel(body) == normal; }, 5000))
            << "device pixel " << corner.x() << "," << corner.y() << " of the corner";
        PointerTo(OnClient(button + QPointF(44, 16)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenPixel(body) != normal; }, 5000));
    }
}

}  // namespace
