// The item follows its window's device pixel ratio: moved to a screen of ratio 2 and back, it
// paints the look it had again in the new screen's device pixels, the very face a widget
// shows there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include "common/two_screens.h"
#include "tovrin/candy_button_item.h"
#include "tovrin/candy_button_widget.h"

namespace tovrin {
namespace {

const bool kTwoScreens =
    test_support::useTwoOffscreenScreens(QStringLiteral("tovrin-quick-two-screens.json"));
using test_support::screenNamed;

template <typename Button>
void makeGreen(Button& button) {
    button.setText(QStringLiteral("Mail"));
    button.setButtonStyle(Button::Candy2);
    button.setProperty("colorScheme", 5);
}

TEST(QuickScreenChange, TheFaceFollowsTheWindowsDensityInTheLookItHad) {
    ASSERT_TRUE(kTwoScreens);
    QScreen* plain = screenNamed(QStringLiteral("plain"));
    QScreen* dense = screenNamed(QStringLiteral("dense"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(dense, nullptr);
    ASSERT_EQ(dense->devicePixelRatio(), 2.0);

    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.setScreen(plain);
    window.resize(200, 100);
    CandyButtonItem item(window.contentItem());
    makeGreen(item);
    item.setSize(QSizeF(89, 33));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(150, 80));
    QTest::mouseMove(&window, QPoint(44, 16));
    ASSERT_TRUE(item.isHovered());
    const QImage hoverAtOne = item.faceImage();
    ASSERT_EQ(hoverAtOne.devicePixelRatio(), 1.0);

    window.setScreen(dense);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.faceImage().devicePixelRatio() == 2.0; }));
    const QImage hoverAtTwo = item.faceImage();
    EXPECT_EQ(hoverAtTwo.size(), QSize(178, 66));

    // A widget on the dense screen, with the pointer over it, shows the same face.
    CandyButtonWidget widget;
    makeGreen(widget);
    widget.resize(89, 33);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.windowHandle()->setScreen(dense);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.devicePixelRatioF() == 2.0; }));
    QTest::mouseMove(widget.windowHandle(), QPoint(30, 8));
    QTest::mouseMove(widget.windowHandle(), QPoint(44, 16));
    EXPECT_EQ(widget.faceImage(), hoverAtTwo);
    widget.hide();

    window.setScreen(plain);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item.faceImage().devicePixelRatio() == 1.0; }));
    EXPECT_EQ(item.faceImage(), hoverAtOne);
}

}  // namespace
}  // namespace tovrin
