// The face follows the screen its window is on: moved to a screen of another density, put into
// a window on another screen. Needs two screens of ratios 1 and 2 (data/two_screens.json for the
// offscreen platform); with one screen there is nothing to move to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include "widget_test_support.h"

namespace tovrin {
namespace {

// A window with a candy button, shown on the given screen.
struct ButtonWindow {
    QWidget window;
    CandyButtonWidget* button = new CandyButtonWidget(&window);

    explicit ButtonWindow(QScreen* screen) {
        window.resize(200, 80);
        button->setGeometry(20, 20, 89, 33);
        button->setButtonStyle(CandyButtonWidget::Candy2);
        button->setText(QStringLiteral("163邮箱"));
        window.move(screen->geometry().topLeft() + QPoint(10, 10));
        window.show();
        window.windowHandle()->setScreen(screen);
    }
};

// The face a plain button paints at the ratio, with the widget's inputs.
QImage faceAt(const CandyButtonWidget& widget, double ratio) {
    testing::ReferenceButton ref(widget);
    ref.host.settings.devicePixelRatio = ratio;
    ref.button.setCaption(widget.text());
    ref.button.setStyle(candy::ButtonStyle::Candy2);
    candy::ButtonState state = candy::StateNormal;
    ref.button.redraw(state);
    return ref.host.lastFace;
}

TEST(WidgetScreenTest, TheFaceFollowsTheScreenOfItsWindow) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2) GTEST_SKIP() << "one screen: nowhere to move to";
    QScreen* one = screens.at(0);
    QScreen* two = screens.at(1);
    ASSERT_DOUBLE_EQ(one->devicePixelRatio(), 1.0);
    ASSERT_DOUBLE_EQ(two->devicePixelRatio(), 2.0);

    ButtonWindow first(one);
    ButtonWindow second(two);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second.window));
    CandyButtonWidget* button = first.button;
    const auto showsFaceAt = [&](double ratio) {
        return QTest::qWaitFor([&] {
            return button->faceImage().devicePixelRatio() == ratio &&
                   button->faceImage() == faceAt(*button, ratio);
        });
    };
    ASSERT_TRUE(showsFaceAt(1.0));

    const struct {
        const char* name;
        std::function<void()> move;
        double ratio;
    } steps[] = {
        {"its window goes to the screen of ratio 2",
         [&] { first.window.windowHandle()->setScreen(two); }, 2.0},
        {"its window comes back", [&] { first.window.windowHandle()->setScreen(one); }, 1.0},
        {"it is put into a window on the screen of ratio 2",
         [&] {
             button->setParent(&second.window);
             button->show();
         },
         2.0},
        {"its new window comes to the screen of ratio 1",
         [&] { second.window.windowHandle()->setScreen(one); }, 1.0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.move();
        EXPECT_TRUE(showsFaceAt(step.ratio));
    }
}

}  // namespace
}  // namespace tovrin
