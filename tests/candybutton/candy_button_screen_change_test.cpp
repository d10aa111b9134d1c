// A candy button whose window moves from a screen of ratio 1 to one of ratio 2 and back: the
// face is painted again for the new density, in the look it had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "candybutton/candy_button_window.h"
#include "candybutton/device_pixels.h"
#include "common/two_screens.h"
#include "forms/form.h"

namespace candy {
namespace {

// This runs during static initialisation, before the application and its screens exist. The result
// is asserted in the test, so a failed setup fails the test rather than letting it run on one
// screen.
const bool kTwoScreens =
    test_support::useTwoOffscreenScreens(QStringLiteral("tovrin-two-screens.json"));
using test_support::screenNamed;

MemoryPropertyBag greenButton() {
    MemoryPropertyBag bag;
    const PropertyValue none;
    bag.write(QStringLiteral("Caption"), QStringLiteral("Mail"), none);
    bag.write(QStringLiteral("Style"), std::int32_t{2}, none);
    bag.write(QStringLiteral("ColorScheme"), storedNumber(ColorScheme::Green), none);
    return bag;
}

TEST(CandyButtonScreenChange, TheFaceFollowsTheScreensDensity) {
    ASSERT_TRUE(kTwoScreens);
    QScreen* plain = screenNamed(QStringLiteral("plain"));
    QScreen* dense = screenNamed(QStringLiteral("dense"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(dense, nullptr);
    // The expected sizes below depend on exactly these two ratios.
    ASSERT_EQ(plain->devicePixelRatio(), 1.0);
    ASSERT_EQ(dense->devicePixelRatio(), 2.0);

    forms::FormDesign design;
    design.caption = QStringLiteral("moving");
    design.clientWidth = 3000;
    design.clientHeight = 1500;
    forms::Form form(design);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* button = new CandyButtonWindow(&form);
    button->readProperties(greenButton());
    // 150 twips place the button at 10 px; 1335 x 495 twips are 89 x 33 px, which gives 178 x 66
    // at ratio 2.
    button->setBoundsTwips(150, 150, 1335, 495);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The test starts from the plain screen, so the first face is painted at ratio 1.
    form.windowHandle()->setScreen(plain);
    QCoreApplication::processEvents();
    ASSERT_EQ(button->faceImage().devicePixelRatio(), 1.0);
    const QImage normalAtOne = button->faceImage();

    // The pressed look, as a press paints it, held while the window moves.
    ButtonState pressed = StatePressed;
    // The pressed look is painted without a mouse press, so only the screen change can repaint it.
    button->button().redraw(pressed);
    const QImage pressedAtOne = button->faceImage();
    ASSERT_NE(pressedAtOne, normalAtOne);

    form.windowHandle()->setScreen(dense);
    // The repaint for the new density comes through events, so the test polls until the face
    // reports ratio 2.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->faceImage().devicePixelRatio() == 2.0; }));
    EXPECT_EQ(button->faceImage().size(), QSize(178, 66));
    // Still the pressed look.
    const QImage pressedAtTwo = button->faceImage();
    ButtonState normal = StateNormal;
    // Painting the normal look and then pressed again shows that the face at ratio 2 depends on
    // the state, and that pressed redraws to the same pixels.
    button->button().redraw(normal);
    EXPECT_NE(button->faceImage(), pressedAtTwo);
    button->button().redraw(pressed);
    EXPECT_EQ(button->faceImage(), pressedAtTwo);
    form.windowHandle()->setScreen(plain);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->faceImage().devicePixelRatio() == 1.0; }));
    // Back at ratio 1, the pressed face must equal pixel for pixel the one painted before the
    // move.
    EXPECT_EQ(button->faceImage(), pressedAtOne);
}

}  // namespace
}  // namespace candy
