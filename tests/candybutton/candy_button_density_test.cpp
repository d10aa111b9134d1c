// A candy button whose host shows its face at a device pixel ratio other than 1: the face is
// the pixel art of today scaled smoothly, with the caption drawn on top in device pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "candybutton/candy_button.h"
#include "candybutton/device_pixels.h"
#include "candybutton/face_upscale.h"
#include "candybutton/recording_button_host.h"

namespace candy {
namespace {

using testing::RecordingButtonHost;

// One button shape: the control's size in pixels at ratio 1, its style and its UTF-8 caption.
struct Shape {
    const char* name;
    double width;
    double height;
    int style;
    const char* caption;
};

// The launcher's two shapes, and a style whose face fills the whole control.
const Shape kShapes[] = {
    {"mail", 89, 33, 2, "163邮箱"},
    {"about", 49, 73, 3, "关于"},
    {"flat", 60, 24, 0, "Go"},
};
// At 1.25 and 1.5, a width of 89 becomes 111.25 and 133.5, so device sizes are not whole numbers
// before deviceLength turns them into pixels.
const double kRatios[] = {1.25, 1.5, 2.0};

class DensityButton {
  public:
    DensityButton(const Shape& shape, double ratio) {
        host.settings.scaleWidth = shape.width;
        host.settings.scaleHeight = shape.height;
        host.settings.devicePixelRatio = ratio;
        // The scheme and the Tahoma 9 pt font are fixed, so faces at different ratios are compared
        // with the same art and text.
        button.setColorScheme(ColorScheme::Green);
        FontDesc font;
        font.name = QStringLiteral("Tahoma");
        font.points = 9;
        button.setFont(font);
        button.setCaption(QString::fromUtf8(shape.caption));
        button.setStyle(static_cast<ButtonStyle>(shape.style));
        button.reshape();
    }
    QImage paint(ButtonState state) {
        button.redraw(state);
        // redraw() must hand the host the same image the button keeps, so either one can be
        // compared.
        EXPECT_EQ(host.lastFace, button.faceImage()) << "the published face is the face";
        return button.faceImage();
    }

    // host is declared before button, so it is constructed first, exists when button takes it in
    // its constructor, and is destroyed after it.
    RecordingButtonHost host;
    CandyButton button{host};
};

// The face painted at ratio 1, as it always was.
QImage faceAtOne(const Shape& shape, ButtonState state, bool withCaption) {
    DensityButton one(shape, 1.0);
    // An empty caption leaves only the art, which is the part the upscaling is compared against.
    if (!withCaption) one.button.setCaption(QString());
    return one.paint(state);
}

TEST(CandyButtonDensity, TheFaceCoversTheControlInDevicePixelsAndCarriesTheRatio) {
    for (const Shape& shape : kShapes) {
        for (double ratio : kRatios) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(ratio));
            DensityButton button(shape, ratio);
            const QImage face = button.paint(StateNormal);
            // The face is sized in device pixels, each side passed through deviceLength with the
            // ratio.
            EXPECT_EQ(face.size(), QSize(deviceLength(static_cast<int>(shape.width), ratio),
                                         deviceLength(static_cast<int>(shape.height), ratio)));
            EXPECT_EQ(face.devicePixelRatio(), ratio);
            // Drawn at its ratio, it covers the control's size in pixels.
            EXPECT_NEAR(face.deviceIndependentSize().width(), shape.width, 1.0);
            EXPECT_NEAR(face.deviceIndependentSize().height(), shape.height, 1.0);
        }
    }
}

TEST(CandyButtonDensity, WithoutACaptionTheFaceIsTheArtOfRatioOneScaledSmoothly) {
    for (const Shape& shape : kShapes) {
        for (ButtonState state : {StateNormal, StateHover, StatePressed, StateFocused}) {
            const QImage one = faceAtOne(shape, state, false);
            for (double ratio : kRatios) {
                SCOPED_TRACE(std::string(shape.name) + " state " + std::to_string(state) + " at " +
                             std::to_string(ratio));
                DensityButton button(shape, ratio);
                button.button.setCaption(QString());
                // The ratio-1 face is read as one 32-bit word per pixel and scaled by
                // upscaleSmoothly. The face painted at the ratio must equal the result pixel for
                // pixel.
                const QImage expected =
                    upscaleSmoothly(reinterpret_cast<const std::uint32_t*>(one.constBits()),
                                    one.width(), one.height(), ratio);
                EXPECT_EQ(button.paint(state), expected);
            }
        }
    }
}

TEST(CandyButtonDensity, TheCaptionIsDrawnOverTheScaledArtOnly) {
    for (const Shape& shape : kShapes) {
        const QImage art = faceAtOne(shape, StateNormal, false);
        for (double ratio : kRatios) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(ratio));
            const QImage scaledArt =
                upscaleSmoothly(reinterpret_cast<const std::uint32_t*>(art.constBits()),
                                art.width(), art.height(), ratio);
            DensityButton button(shape, ratio);
            const QImage face = button.paint(StateNormal);
            ASSERT_EQ(face.size(), scaledArt.size());
            // changed grows into the bounding box of every pixel where the captioned face differs
            // from the scaled art.
            QRect changed;
            for (int y = 0; y < face.height(); ++y) {
                for (int x = 0; x < face.width(); ++x) {
                    if (face.pixel(x, y) != scaledArt.pixel(x, y)) changed |= QRect(x, y, 1, 1);
                }
            }
            ASSERT_FALSE(changed.isEmpty()) << "the caption is drawn";
            // Only where the caption stands: a box around the face's centre no larger than a
            // line of the caption in device pixels.
            const QPointF centre(face.width() / 2.0, face.height() / 2.0);
            // The box's centre must lie within 3 * ratio device pixels of the face's centre, under
            // 6 at ratio 2, and its height must be at most 17 * ratio, 34 at ratio 2.
            EXPECT_LT(std::abs(changed.center().x() - centre.x()), 3 * ratio);
            EXPECT_LT(std::abs(changed.center().y() - centre.y()), 3 * ratio);
            EXPECT_LE(changed.height(), 17 * ratio);
        }
    }
}

TEST(CandyButtonDensity, RatioOneFacesStayAsTheyWereAfterOtherRatios) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const QImage before = faceAtOne(shape, StateHover, true);
        EXPECT_EQ(before.devicePixelRatio(), 1.0);
        EXPECT_EQ(before.size(),
                  QSize(static_cast<int>(shape.width), static_cast<int>(shape.height)));
        DensityButton button(shape, 2.0);
        button.paint(StateHover);
        // Setting the ratio back to 1 on the same button must give the face a fresh ratio-1 button
        // paints, so nothing from the ratio-2 paint stays in the face.
        button.host.settings.devicePixelRatio = 1.0;
        EXPECT_EQ(button.paint(StateHover), before);
    }
}

TEST(CandyButtonDensity, EachLookRepaintsTheSameAndLooksDiffer) {
    DensityButton button(kShapes[0], 1.5);
    std::vector<QImage> first;
    for (ButtonState state : {StateNormal, StateHover, StatePressed, StateFocused, StateNormal}) {
        first.push_back(button.paint(state));
    }
    // The first and last paints are both normal and must match, while normal, hover and pressed
    // must each differ from the one before.
    EXPECT_EQ(first[0], first[4]);
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    int i = 0;
    for (ButtonState state : {StateNormal, StateHover, StatePressed, StateFocused}) {
        // A second round in the same order must reproduce each first paint exactly.
        EXPECT_EQ(button.paint(state), first[i++]) << state;
    }
}

}  // namespace
}  // namespace candy
