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

#include "desktop/desktop_tools.h"

namespace {

// Before the application object exists.
const bool kUnscaledTestProgram = qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

constexpr double kRatio = 1.5;

using desktop_tools::movePointer;
using desktop_tools::runTool;
using desktop_tools::windowTitled;

// The client window's place and size on the screen, in the X server's pixels.
QRect clientGeometry(const QString& window) {
    const QString info = runTool("xwininfo", {"-id", window});
    auto value = [&](const char* label) {
        const QRegularExpression line(
            QStringLiteral("^\\s*%1:\\s*(-?\\d+)$").arg(QLatin1String(label)),
            QRegularExpression::MultilineOption);
        return line.match(info).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                 value("Height"));
}

// Whether a length of the layout, in pixels, reached the window system at the ratio: Qt
// rounds a window's edges, so a half device pixel may go either way.
bool isOnScreen(int deviceLength, int pixels) {
    return std::abs(deviceLength - pixels * kRatio) <= 0.5;
}
bool isOnScreen(QSize device, QSize pixels) {
    return isOnScreen(device.width(), pixels.width()) &&
           isOnScreen(device.height(), pixels.height());
}

QRgb screenPixel(QPoint at) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

class HighDensityDesktop : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kUnscaledTestProgram);
        m_savedResources = runTool("xrdb", {"-query"});
        runTool("xrdb", {"-merge"}, "Xft.dpi: 144\n");
        ASSERT_TRUE(runTool("xrdb", {"-query"}).contains("Xft.dpi:\t144"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_config.path());
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
                                 "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
            env.remove(name);
        }
        m_tovrin.setProcessEnvironment(env);
        m_tovrin.start(QStringLiteral(TOVRIN_PROGRAM), {});
        ASSERT_TRUE(m_tovrin.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (m_main = windowTitled(m_mainTitle)).has_value(); }, 60000));
        // The client area has its full size from the start of the opening animation.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return isOnScreen(clientGeometry(*m_main).size(), QSize(545, 426)); }, 10000))
            << "the main window's client area: " << clientGeometry(*m_main).width() << "x"
            << clientGeometry(*m_main).height();
        m_client = clientGeometry(*m_main);
        // The animation lets the window grow out of its centre under a mask that nothing
        // outside the launcher shows: its end is waited for with a set time.
        QTest::qWait(300);
    }

    void TearDown() override {
        for (const QString& title : {m_mainTitle, QString::fromUtf8("关于")}) {
            if (const auto window = windowTitled(title)) desktop_tools::closeWindow(*window);
        }
        if (!m_tovrin.waitForFinished(30000)) m_tovrin.kill();
        runTool("xrdb", {"-load"},
                m_savedResources.toUtf8().isEmpty() ? QByteArray("\n") : m_savedResources.toUtf8());
    }

    // A point of the main window's layout (pixels) as a screen position.
    QPoint onClient(QPointF layout) const {
        return m_client.topLeft() + QPoint(static_cast<int>(std::floor(layout.x() * kRatio)),
                                           static_cast<int>(std::floor(layout.y() * kRatio)));
    }

    const QString m_mainTitle = QString::fromUtf8("Tovrin综合应用  测试版");
    QString m_savedResources;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QProcess m_tovrin;
    std::optional<QString> m_main;
    QRect m_client;
};

TEST_F(HighDensityDesktop, AClickOnAboutOpensTheAboutWindowAtItsSizeInDevicePixels) {
    // CandyButton20, "关于": 49 x 73 pixels at (48, 352).
    movePointer(onClient(QPointF(48 + 24, 352 + 36)));
    desktop_tools::clickButton(desktop_tools::PointerButton::Left);
    std::optional<QString> about;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (about = windowTitled(QString::fromUtf8("关于"))).has_value(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return isOnScreen(clientGeometry(*about).size(), QSize(335, 183)); }, 10000))
        << clientGeometry(*about).width() << "x" << clientGeometry(*about).height();
}

TEST_F(HighDensityDesktop, ThePointerOnACutCornerLightsNothing) {
    // CandyButton4, "IP地址查询": 225 x 33 pixels at (48, 64), corners cut round 16 pixels.
    // The body is read left of the pointer, where no tool tip comes.
    const QPointF button(48, 64);
    const QPoint body = onClient(button + QPointF(12, 20));
    movePointer(onClient(QPointF(20, 50)));  // the background
    // The launcher shows nothing that tells this program it has repainted since the pointer
    // left a button it may have been on: the resting colour is read after a set time.
    QTest::qWait(300);
    const QRgb normal = screenPixel(body);

    movePointer(onClient(button + QPointF(112, 16)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixel(body) != normal; }, 5000))
        << "the pointer on the button lights it";

    // The device pixels nearest the corner lie outside the button's shape.
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 2)}) {
        movePointer(onClient(button) + corner);
        EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixel(body) == normal; }, 5000))
            << "device pixel " << corner.x() << "," << corner.y() << " of the corner";
        movePointer(onClient(button + QPointF(112, 16)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return screenPixel(body) != normal; }, 5000));
    }
}

}  // namespace
