// A form with a candy button, a picture element and a background picture, shown at the device
// pixel ratio the test runs with (QT_SCALE_FACTOR, set by the test's registration before the
// application starts; none means 1). The layout stays in pixels, the button's face and the
// pictures are made for the device pixels, and the pointer finds the button's cut shape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

#include "candybutton/candy_button_window.h"
#include "candybutton/device_pixels.h"
#include "forms/controls.h"
#include "forms/form.h"

namespace candy {
namespace {

// A missing or non-numeric QT_SCALE_FACTOR leaves ok false and gives 1.0; a value of "1.5" gives
// 1.5.
double expectedRatio() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// Single black and white pixels: scaling it smoothly mixes greys in, blowing it up pixel by
// pixel does not.
QImage checkerboard(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // (x + y) % 2 alternates on both axes, so every pixel differs from its four neighbours
            // and any smoothing has something to mix.
            image.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u);
        }
    }
    return image;
}

bool hasGreys(const QImage& image) {
    // Converting first means pixel() gives a 32-bit value whatever format the grab or copy came
    // in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const int g = qGreen(rgb.pixel(x, y));
            // Only green is read, which is enough because black and white share it across
            // channels: 0 and 255 fall outside the open range 16..240, and any blend of them lands
            // inside it.
            if (g > 16 && g < 240) return true;
        }
    }
    return false;
}

MemoryPropertyBag greenButton() {
    MemoryPropertyBag bag;
    const PropertyValue none;
    bag.write(QStringLiteral("Caption"), QString::fromUtf8("163邮箱"), none);
    bag.write(QStringLiteral("Style"), std::int32_t{2}, none);
    bag.write(QStringLiteral("ColorScheme"), storedNumber(ColorScheme::Green), none);
    bag.write(QStringLiteral("ColorButtonUp"), std::int32_t{0x00008000}, none);
    bag.write(QStringLiteral("ColorButtonHover"), std::int32_t{0x0000A000}, none);
    bag.write(QStringLiteral("ColorButtonDown"), std::int32_t{0x0000C000}, none);
    bag.write(QStringLiteral("ColorBright"), std::int32_t{0x0000FF00}, none);
    return bag;
}

class ScaledForm : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FormDesign design;
        design.caption = QStringLiteral("scaled");
        design.border = forms::BorderStyle::FixedToolWindow;
        // 4500 twips make 300 px, so 15 twips make a pixel; the positions below are written as 15
        // times their pixel values.
        design.clientWidth = 4500;  // 300 x 150 px
        design.clientHeight = 2250;
        design.backColor = QColor(200, 0, 200);
        // The picture covers rows 0 to 39; the check on the background takes only rows up to 38,
        // so rounded device rows at the lower edge stay out of it.
        design.picture = checkerboard(300, 40);  // the top 40 rows
        m_form = std::make_unique<forms::Form>(design);
        // The unique_ptr is the form's only owner; deleting itself on close would leave the
        // pointer dangling.
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);

        // The form parents the picture and the button and deletes them with itself; the two
        // members only point at them.
        m_picture = new forms::ImageBox(m_form.get());
        m_picture->setPositionTwips(15 * 200, 15 * 100);
        m_picture->setPicture(checkerboard(40, 20));

        m_button = new CandyButtonWindow(m_form.get());
        m_button->setObjectName(QStringLiteral("CandyButton1"));
        m_button->readProperties(greenButton());
        // 1335 x 495 twips divide by 15 into 89 x 33 px, the geometry checked in
        // TheLayoutStaysInPixels.
        m_button->setBoundsTwips(15 * 40, 15 * 60, 1335, 495);
        // Without focus the face keeps the normal look that the pixel comparisons expect.
        m_button->setFocusPolicy(Qt::NoFocus);

        m_form->open();
        // Waiting for exposure gives the window its screen and ratio before any test grabs it or
        // reads them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        QCoreApplication::processEvents();
    }

    // The move goes to the form's window, which finds the widget under the point itself, so the
    // button's region decides the hit.
    void moveTo(QPoint onForm) {
        QTest::mouseMove(m_form->windowHandle(), onForm);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<forms::Form> m_form;
    forms::ImageBox* m_picture = nullptr;
    CandyButtonWindow* m_button = nullptr;
};

TEST_F(ScaledForm, RunsAtTheRatioItWasStartedWith) {
    EXPECT_DOUBLE_EQ(m_form->devicePixelRatioF(), expectedRatio());
    EXPECT_DOUBLE_EQ(m_button->devicePixelRatioF(), expectedRatio());
}

TEST_F(ScaledForm, TheLayoutStaysInPixels) {
    EXPECT_EQ(m_form->size(), QSize(300, 150));
    // The geometry is the same whatever the ratio, because it is measured in logical pixels.
    EXPECT_EQ(m_button->geometry(), QRect(40, 60, 89, 33));
    EXPECT_EQ(m_picture->geometry(), QRect(200, 100, 40, 20));
    EXPECT_EQ(m_button->button().cornerRadius(), 16);
}

TEST_F(ScaledForm, TheFaceIsMadeOfDevicePixels) {
    const double ratio = expectedRatio();
    const QImage face = m_button->faceImage();
    // At ratio 2 this is 178 x 66, the size the screen-change test also expects.
    EXPECT_EQ(face.size(), QSize(deviceLength(89, ratio), deviceLength(33, ratio)));
    EXPECT_DOUBLE_EQ(face.devicePixelRatio(), ratio);

    // The window shows the face device pixel for device pixel, along the middle row.
    const QImage shown = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(deviceLength(300, ratio), deviceLength(150, ratio)));
    // The casts truncate; at ratio 1.5 top is 90 and left is 60.
    const int top = static_cast<int>(60 * ratio);
    const int left = static_cast<int>(40 * ratio);
    const int row = face.height() / 2;
    // 16 * ratio is the corner radius in device pixels, so the cut corners, where the form shows
    // through, are skipped; at ratio 2 and width 178, x runs from 32 to 145.
    for (int x = static_cast<int>(16 * ratio); x < face.width() - 16 * ratio; ++x) {
        ASSERT_EQ(shown.pixel(left + x, top + row), face.pixel(x, row)) << x;
    }
}

TEST_F(ScaledForm, PicturesAreScaledSmoothlyOnlyWhenScaled) {
    // At ratio 1 both pictures are drawn one to one and keep pure black and white; any other ratio
    // must bring greys in.
    const bool scaled = expectedRatio() != 1.0;
    const QImage shown = m_form->grab().toImage();
    const double ratio = expectedRatio();
    const QImage background =
        shown.copy(0, 0, static_cast<int>(300 * ratio), static_cast<int>(38 * ratio));
    EXPECT_EQ(hasGreys(background), scaled) << "the form's background picture";
    const QImage element = shown.copy(static_cast<int>(200 * ratio), static_cast<int>(100 * ratio),
                                      static_cast<int>(40 * ratio), static_cast<int>(20 * ratio));
    EXPECT_EQ(hasGreys(element), scaled) << "the picture element";
}

TEST_F(ScaledForm, HoverFollowsTheCutShape) {
    // Two different points on the empty lower left: the form must have seen the pointer before it
    // reports entering to its controls.
    moveTo(QPoint(5, 140));
    moveTo(QPoint(6, 140));
    const QImage normal = m_button->faceImage();
    moveTo(m_button->mapTo(m_form.get(), QPoint(44, 16)));
    EXPECT_TRUE(m_button->button().isHovering());
    EXPECT_NE(m_button->faceImage(), normal);
    EXPECT_DOUBLE_EQ(m_button->faceImage().devicePixelRatio(), expectedRatio());
    // Each point lies one pixel inside the rectangle but outside the rounded shape of radius 16.
    for (const QPoint corner : {QPoint(1, 1), QPoint(87, 1), QPoint(1, 31), QPoint(87, 31)}) {
        moveTo(m_button->mapTo(m_form.get(), corner));
        // Losing the hover is only seen after more events, so the test polls for up to 2000 ms.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_button->button().isHovering(); }, 2000))
            << corner.x() << "," << corner.y() << " lies outside the shape";
        EXPECT_EQ(m_button->faceImage(), normal);
        // Going back to the middle makes each corner a fresh leave from a hovering button.
        moveTo(m_button->mapTo(m_form.get(), QPoint(44, 16)));
        EXPECT_TRUE(m_button->button().isHovering());
    }
}

}  // namespace
}  // namespace candy
