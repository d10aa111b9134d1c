// Warming with the plain stand-in component (plain_view_module.cpp) loaded in place of the
// engine: the module is loaded before the first window, at the event loop's turns rather than
// inside the call that asks for it, and the window then loads nothing. A process loads its module
// once, so the cases that need a process of their own run as separate tests of this program
// (--gtest_filter, see CMakeLists.txt).
#include "browser/engine_warming.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "browser/browser_view.h"
#include "browser/browser_window.h"
#include "browser/engine_loader.h"
#include "browser/graphics_sharing.h"

namespace {

using browser::BrowserWindow;
using browser::EngineWarming;
using browser::EngineWarmth;

constexpr int kWarmWaitMs = 20000;

bool waitForWarmth(EngineWarmth warmth) {
    return QTest::qWaitFor([&] { return EngineWarming::instance().warmth() == warmth; },
                           kWarmWaitMs);
}

void closeWindow() {
    QPointer<QWidget> window = BrowserWindow::instance().window();
    if (window) window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000));
}

TEST(EngineWarmingWarm, TheWarmedModuleIsWhatTheFirstWindowUses) {
    EngineWarming& warming = EngineWarming::instance();
    ASSERT_EQ(warming.warmth(), EngineWarmth::Cold);
    ASSERT_FALSE(browser::engineModuleLoaded());
    QSignalSpy changes(&warming, &EngineWarming::warmthChanged);

    warming.warm();
    // The call only starts the steps: nothing is loaded while the caller waits.
    EXPECT_EQ(warming.warmth(), EngineWarmth::Warming);
    EXPECT_FALSE(browser::engineModuleLoaded());
    ASSERT_TRUE(waitForWarmth(EngineWarmth::Ready));
    EXPECT_TRUE(browser::engineModuleLoaded());
    warming.warm();  // ready: nothing more to do
    EXPECT_EQ(warming.warmth(), EngineWarmth::Ready);

    // Let go and warmed again; the loaded module stays loaded.
    warming.letGo();
    EXPECT_EQ(warming.warmth(), EngineWarmth::Cold);
    EXPECT_TRUE(browser::engineModuleLoaded());
    warming.warm();
    ASSERT_TRUE(waitForWarmth(EngineWarmth::Ready));
    EXPECT_EQ(changes.count(), 5);  // Warming, Ready, Cold, Warming, Ready

    BrowserWindow::instance().show();
    EXPECT_EQ(warming.warmth(), EngineWarmth::InUse);
    ASSERT_NE(BrowserWindow::instance().browserView(), nullptr);
    EXPECT_EQ(browser::engineLoadsOnFirstUse(), 0);
    // In use, warming and letting go change nothing.
    warming.letGo();
    warming.warm();
    EXPECT_EQ(warming.warmth(), EngineWarmth::InUse);
    closeWindow();
}

TEST(EngineWarmingCold, WithoutWarmingTheFirstWindowLoadsTheModule) {
    ASSERT_FALSE(browser::engineModuleLoaded());
    BrowserWindow::instance().show();
    ASSERT_NE(BrowserWindow::instance().browserView(), nullptr);
    EXPECT_EQ(browser::engineLoadsOnFirstUse(), 1);
    EXPECT_EQ(EngineWarming::instance().warmth(), EngineWarmth::InUse);
    closeWindow();
    BrowserWindow::instance().show();  // the second window finds it loaded
    EXPECT_EQ(browser::engineLoadsOnFirstUse(), 1);
    closeWindow();
}

TEST(EngineWarmingInterrupted, AWindowBuiltWhileWarmingStopsIt) {
    EngineWarming& warming = EngineWarming::instance();
    warming.warm();
    // The click comes before the steps ran: the window does what was left, warming stops.
    BrowserWindow::instance().show();
    ASSERT_NE(BrowserWindow::instance().browserView(), nullptr);
    EXPECT_EQ(browser::engineLoadsOnFirstUse(), 1);
    EXPECT_EQ(warming.warmth(), EngineWarmth::InUse);
    // The steps that were scheduled find the engine in use and do nothing.
    QTest::qWait(50);
    EXPECT_EQ(warming.warmth(), EngineWarmth::InUse);
    closeWindow();
}

TEST(EngineWarmingRenderer, MesasSoftwareRasterizersAreToldFromGraphicsCards) {
    struct Case {
        const char* name;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer (swrast)", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(browser::isSoftwareRenderer(QByteArray(c.name)), c.software) << c.name;
    }
}

}  // namespace
