// Placement of the picture and the caption on a face, and their drawing order.
#include "candybutton/caption_layout.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <memory>

namespace candy {
namespace {

PicturePtr pictureOfPixels(int width, int height, QColor color = Qt::red) {
    auto picture = std::make_shared<Picture>();
    picture->image = QImage(width, height, QImage::Format_ARGB32);
    picture->image.fill(color);
    // The nearest HiMetric size, as a stored picture would carry it.
    picture->himetric = QSize(static_cast<int>(std::lround(width * 2540.0 / 96.0)),
                              static_cast<int>(std::lround(height * 2540.0 / 96.0)));
    return picture;
}

TEST(HimetricToPixels, ConvertsAtNinetySixPixelsPerInch) {
    const struct {
        int himetric;
        int pixels;
    } cases[] = {
        {0, 0}, {2540, 96}, {1270, 48}, {423, 16}, {847, 32}, {26, 1}, {13, 0}, {14, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(himetricToPixels(c.himetric), c.pixels) << c.himetric;
    }
}

struct PlaceCase {
    const char* name;
    double scaleWidth;
    double scaleHeight;
    int pictureSize;  // square picture in pixels, 0 for none
    PictureAlignment alignment;
    std::int32_t cornerRadius;
    int textWidth;
    int textHeight;
    std::int32_t state;
    int pictureX;
    int pictureY;
    bool textSet;
    double textX;
    double textY;
};

TEST(PlaceCaption, FollowsTheAlignmentTable) {
    const PlaceCase cases[] = {
        // A caption alone, centred; a pressed face moves it one pixel down and right.
        {"caption only", 89, 33, 0, PictureAlignment::Top, 16, 46, 14, StateNormal, 45, 9, true, 21,
         9},
        {"caption only pressed", 89, 33, 0, PictureAlignment::Top, 16, 46, 14, StatePressed, 46, 10,
         true, 22, 10},
        {"caption only hover", 89, 33, 0, PictureAlignment::Top, 16, 46, 14, StateHover, 45, 9,
         true, 21, 9},
        {"caption only focused", 89, 33, 0, PictureAlignment::Top, 16, 46, 14, StateFocused, 45, 9,
         true, 21, 9},
        {"caption only checked", 89, 33, 0, PictureAlignment::Top, 16, 46, 14, StateChecked, 45, 9,
         true, 21, 9},
        // A side picture keeps the corner radius as its margin, 8 when none was set.
        {"left, radius 16", 89, 33, 16, PictureAlignment::Left, 16, 46, 14, StateNormal, 16, 8,
         true, 21, 9},
        {"left, radius 16, pressed", 89, 33, 16, PictureAlignment::Left, 16, 46, 14, StatePressed,
         17, 9, true, 22, 10},
        {"left, radius unset", 89, 33, 16, PictureAlignment::Left, 0, 46, 14, StateNormal, 8, 8,
         true, 21, 9},
        {"right, radius 16", 89, 33, 16, PictureAlignment::Right, 16, 46, 14, StateNormal, 57, 8,
         true, 21, 9},
        {"right, radius unset", 89, 33, 16, PictureAlignment::Right, 0, 46, 14, StateNormal, 65, 8,
         true, 21, 9},
        // Picture and caption stacked as one block.
        {"top", 89, 73, 32, PictureAlignment::Top, 12, 46, 14, StateNormal, 29, 13, true, 21, 45},
        {"top pressed", 89, 73, 32, PictureAlignment::Top, 12, 46, 14, StatePressed, 30, 14, true,
         22, 46},
        {"bottom", 89, 73, 32, PictureAlignment::Bottom, 12, 46, 14, StateNormal, 28, 27, true, 21,
         13},
        // Odd heights: the block's height is halved as one sum, |36 - 48 / 2| = 12, not
        // 36 - 16 - 7; above the caption the halves are taken one by one, 16 + 36 - 7.
        {"bottom, odd heights", 89, 73, 33, PictureAlignment::Bottom, 12, 46, 15, StateNormal, 28,
         27, true, 21, 12},
        {"top, odd heights", 89, 73, 33, PictureAlignment::Top, 12, 46, 15, StateNormal, 29, 12,
         true, 21, 45},
        // Each operand is halved on its own: 88 / 2 - 47 / 2 = 21, not (88 - 47) / 2 = 20.
        {"halves separately", 88, 33, 0, PictureAlignment::Left, 16, 47, 15, StateNormal, 16, 16,
         true, 21, 9},
        // Sizes are rounded half to even before the arithmetic.
        {"rounded size", 88.5, 32.5, 0, PictureAlignment::Left, 16, 46, 14, StateNormal, 16, 16,
         true, 21, 9},
        {"rounded size up", 89.5, 33.5, 0, PictureAlignment::Left, 16, 46, 14, StateNormal, 16, 17,
         true, 22, 10},
        // Larger than the control: the absolute value starts the caption inside the face and
        // lets it run off the far edge.
        {"caption wider", 89, 33, 0, PictureAlignment::Top, 16, 150, 14, StateNormal, 45, 9, true,
         31, 9},
        {"caption taller", 89, 33, 0, PictureAlignment::Left, 16, 46, 40, StateNormal, 16, 16, true,
         21, 4},
        {"picture taller", 89, 33, 48, PictureAlignment::Left, 16, 46, 14, StateNormal, 16, -7,
         true, 21, 9},
        // Any other alignment: picture in the corner, caption position left to the Canvas.
        {"alignment 4", 89, 33, 16, static_cast<PictureAlignment>(4), 16, 46, 14, StateNormal, 0, 0,
         false, 0, 0},
        {"alignment -1 pressed", 89, 33, 16, static_cast<PictureAlignment>(-1), 16, 46, 14,
         StatePressed, 1, 1, false, 0, 0},
        // An empty caption measures 0 x 0 and sits at the centre.
        {"empty caption", 89, 33, 0, PictureAlignment::Top, 16, 0, 0, StateNormal, 45, 16, true, 44,
         16},
    };
    for (const PlaceCase& c : cases) {
        CaptionInputs inputs;
        inputs.caption = QStringLiteral("x");
        if (c.pictureSize > 0) {
            inputs.picture = pictureOfPixels(c.pictureSize, c.pictureSize);
        }
        inputs.pictureAlignment = c.alignment;
        inputs.cornerRadius = c.cornerRadius;
        inputs.scaleWidth = c.scaleWidth;
        inputs.scaleHeight = c.scaleHeight;
        const CaptionPlacement place = placeCaption(inputs, c.textWidth, c.textHeight, c.state);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(place.pictureX, c.pictureX);
        EXPECT_EQ(place.pictureY, c.pictureY);
        EXPECT_EQ(place.pictureWidth, c.pictureSize);
        EXPECT_EQ(place.pictureHeight, c.pictureSize);
        EXPECT_EQ(place.textPositionSet, c.textSet);
        if (c.textSet) {
            EXPECT_EQ(place.textX, c.textX);
            EXPECT_EQ(place.textY, c.textY);
        }
    }
}

// Bounding box of the pixels that differ from the background colour.
QRect inkBox(const Canvas& canvas, ColorValue background) {
    QRect box;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

constexpr ColorValue kRed = rgb(255, 0, 0);

CaptionInputs captionOn89x33(const QString& caption) {
    CaptionInputs inputs;
    inputs.caption = caption;
    inputs.foreColor = kBlack;
    inputs.cornerRadius = 16;
    inputs.scaleWidth = 89;
    inputs.scaleHeight = 33;
    return inputs;
}

TEST(DrawCaptionAndPicture, PrintsTheCaptionWhereThePlacementSays) {
    Canvas canvas;
    canvas.resizeCanvas(89, 33);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    const CaptionInputs inputs = captionOn89x33(QStringLiteral("Mail"));
    drawCaptionAndPicture(canvas, inputs, StateNormal);

    const int textW = static_cast<int>(std::lround(canvas.textWidth(inputs.caption)));
    const int textH = static_cast<int>(std::lround(canvas.textHeight(inputs.caption)));
    const CaptionPlacement place = placeCaption(inputs, textW, textH, StateNormal);
    EXPECT_EQ(canvas.currentX(), place.textX);
    EXPECT_EQ(canvas.currentY(), place.textY);
    const QRect ink = inkBox(canvas, kWhite);
    ASSERT_FALSE(ink.isEmpty());
    const QRect textBox(static_cast<int>(place.textX), static_cast<int>(place.textY), textW + 1,
                        textH);
    EXPECT_TRUE(textBox.contains(ink))
        << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
}

TEST(DrawCaptionAndPicture, PrintsInTheControlsForeColour) {
    Canvas canvas;
    canvas.resizeCanvas(89, 33);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    CaptionInputs inputs = captionOn89x33(QStringLiteral("Mail"));
    inputs.foreColor = rgb(0, 0, 255);
    drawCaptionAndPicture(canvas, inputs, StateNormal);
    EXPECT_EQ(canvas.foreColor(), inputs.foreColor);
    // Glyph pixels lie between the white face and blue: never redder than blue, some deep blue.
    int deepBlue = 0;
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 89; ++x) {
            const ColorValue ink = canvas.pixel(x, y);
            const int red = ink & 0xFF;
            const int blue = (ink >> 16) & 0xFF;
            ASSERT_LE(red, blue) << x << "," << y;
            deepBlue += blue - red > 100 ? 1 : 0;
        }
    }
    EXPECT_GT(deepBlue, 0);
}

TEST(DrawCaptionAndPicture, PressedMovesTheWholeCaptionByOnePixel) {
    Canvas normal;
    Canvas pressed;
    for (Canvas* c : {&normal, &pressed}) {
        c->resizeCanvas(89, 33);
        c->fillBox(0, 0, 88, 32, kWhite);
    }
    drawCaptionAndPicture(normal, captionOn89x33(QStringLiteral("Mail")), StateNormal);
    drawCaptionAndPicture(pressed, captionOn89x33(QStringLiteral("Mail")), StatePressed);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 88; ++x) {
            ASSERT_EQ(pressed.pixel(x + 1, y + 1), normal.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(DrawCaptionAndPicture, PictureCoversTheCaptionWhereTheyOverlap) {
    // A side picture whose margin puts it in the middle of a wide caption.
    CaptionInputs inputs = captionOn89x33(QStringLiteral("MMMMMM"));
    inputs.pictureAlignment = PictureAlignment::Left;
    inputs.cornerRadius = 36;
    inputs.picture = pictureOfPixels(16, 16, QColor(255, 0, 0));
    const QRect pictureRect(36, 8, 16, 16);

    Canvas withoutPicture;
    withoutPicture.resizeCanvas(89, 33);
    withoutPicture.fillBox(0, 0, 88, 32, kWhite);
    CaptionInputs captionOnly = inputs;
    captionOnly.picture.reset();
    drawCaptionAndPicture(withoutPicture, captionOnly, StateNormal);
    bool captionUnderPicture = false;
    for (int y = pictureRect.top(); y <= pictureRect.bottom(); ++y) {
        for (int x = pictureRect.left(); x <= pictureRect.right(); ++x) {
            captionUnderPicture |= withoutPicture.pixel(x, y) != kWhite;
        }
    }
    ASSERT_TRUE(captionUnderPicture) << "the caption must reach under the picture";

    Canvas canvas;
    canvas.resizeCanvas(89, 33);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    drawCaptionAndPicture(canvas, inputs, StateNormal);
    bool captionOutside = false;
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 89; ++x) {
            if (pictureRect.contains(x, y)) {
                ASSERT_EQ(canvas.pixel(x, y), kRed) << x << "," << y;
            } else {
                captionOutside |= canvas.pixel(x, y) != kWhite;
            }
        }
    }
    EXPECT_TRUE(captionOutside);
}

TEST(DrawCaptionAndPicture, AnEmptyCaptionTakesNoRoomFromThePicture) {
    // The picture's row comes from the face height less the picture and a caption of height 0.
    const struct {
        PictureAlignment alignment;
        int pictureHeight;
        QRect expected;
    } cases[] = {
        {PictureAlignment::Top, 17, QRect(37, 8, 16, 17)},     // (33 - 17 - 0) / 2
        {PictureAlignment::Bottom, 16, QRect(36, 8, 16, 16)},  // (33 - (16 - 0)) / 2
    };
    for (const auto& c : cases) {
        CaptionInputs inputs = captionOn89x33(QString());
        inputs.pictureAlignment = c.alignment;
        inputs.picture = pictureOfPixels(16, c.pictureHeight);
        Canvas canvas;
        canvas.resizeCanvas(89, 33);
        canvas.fillBox(0, 0, 88, 32, kWhite);
        drawCaptionAndPicture(canvas, inputs, StateNormal);
        EXPECT_EQ(inkBox(canvas, kWhite), c.expected) << storedNumber(c.alignment);
    }
}

TEST(DrawCaptionAndPicture, UnknownAlignmentKeepsTheHeldPositionAcrossPressedPaints) {
    CaptionInputs inputs = captionOn89x33(QStringLiteral("Mail"));
    inputs.pictureAlignment = static_cast<PictureAlignment>(7);
    Canvas canvas;
    canvas.resizeCanvas(89, 33);
    canvas.setCurrentX(5);
    canvas.setCurrentY(6);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    drawCaptionAndPicture(canvas, inputs, StateNormal);
    const QRect normal = inkBox(canvas, kWhite);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    drawCaptionAndPicture(canvas, inputs, StatePressed);
    const QRect first = inkBox(canvas, kWhite);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    drawCaptionAndPicture(canvas, inputs, StatePressed);
    EXPECT_EQ(inkBox(canvas, kWhite), first);
    EXPECT_EQ(canvas.currentX(), 5);
    EXPECT_EQ(canvas.currentY(), 6);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_GE(first.left(), 6);
    EXPECT_GE(first.top(), 7);
    // Pressed, the caption sits one pixel right of and below where it sits unpressed.
    EXPECT_EQ(first, normal.translated(1, 1));
}

TEST(DrawCaptionAndPicture, CjkCaptionPrintsItsGlyphs) {
    Canvas canvas;
    canvas.resizeCanvas(89, 33);
    canvas.fillBox(0, 0, 88, 32, kWhite);
    const QString caption = QStringLiteral("163邮箱");
    drawCaptionAndPicture(canvas, captionOn89x33(caption), StateNormal);

    // Ink to the right of the digits belongs to the two Chinese characters.
    const int digitsEnd =
        static_cast<int>(std::ceil(canvas.currentX() + canvas.textWidth(QStringLiteral("163"))));
    int cjkInk = 0;
    for (int y = 0; y < 33; ++y) {
        for (int x = digitsEnd; x < 89; ++x) {
            cjkInk += canvas.pixel(x, y) != kWhite ? 1 : 0;
        }
    }
    EXPECT_GT(cjkInk, 20);

    // Two different characters give two different glyphs, not the same missing-glyph box.
    QImage glyphs[2];
    const QString chars[2] = {QStringLiteral("邮"), QStringLiteral("箱")};
    for (int i = 0; i < 2; ++i) {
        Canvas one;
        one.resizeCanvas(20, 20);
        one.fillBox(0, 0, 19, 19, kWhite);
        one.setForeColor(kBlack);
        one.printText(chars[i]);
        glyphs[i] = one.canvasImage();
    }
    EXPECT_NE(glyphs[0], glyphs[1]);
}

}  // namespace
}  // namespace candy
