// Text and pictures on the Canvas: measurement, glyph-only printing, scaled pictures, copies.
#include "candybutton/canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <vector>

namespace candy {
namespace {

// Colour values keep red in the lowest byte, green in the next and blue in the third, as the
// getRgb test shows, so the pixel checks below pick channels apart with these shifts.
constexpr ColorValue kRed = rgb(255, 0, 0);
constexpr ColorValue kBlue = rgb(0, 0, 255);

// The far corner passed is the last pixel, not one past it: (79, 29) on an 80 x 30 canvas.
void fill(Canvas& canvas, ColorValue color) {
    canvas.fillBox(0, 0, canvas.width() - 1, canvas.height() - 1, color);
}

// Grows a rectangle over every pixel that differs from the background. A QRect union with a null
// rectangle gives the other rectangle, so the first ink pixel starts the box. An untouched canvas
// returns an empty rectangle, which several tests use to show that nothing was drawn.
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

// Only the face name and point size are set; weight, underline and strikeout keep the FontDesc
// defaults unless a test changes them afterwards.
FontDesc fontDesc(const QString& name, double points) {
    FontDesc font;
    font.name = name;
    font.points = points;
    return font;
}

// A null QString gives zero width and zero height, not the height of one empty line.
TEST(CanvasText, EmptyTextMeasuresNothing) {
    Canvas canvas;
    EXPECT_EQ(canvas.textWidth(QString()), 0);
    EXPECT_EQ(canvas.textHeight(QString()), 0);
}

TEST(CanvasText, SizeFollowsTheFont) {
    Canvas canvas;
    canvas.setFont(fontDesc(QStringLiteral("Tahoma"), 9));
    // Both measures are taken at 9 points and kept as the base for the ratio checks after the font
    // changes.
    const double height9 = canvas.textHeight(QStringLiteral("Mail"));
    const double width9 = canvas.textWidth(QStringLiteral("Mail"));
    // Nine points at 96 pixels per inch are 12 pixels of em; a line is a little taller.
    EXPECT_GE(height9, 12);
    EXPECT_LE(height9, 17);
    EXPECT_GT(canvas.textWidth(QStringLiteral("Mailbox")), width9);

    // The same canvas is measured again: setFont replaces the font, and textWidth and textHeight
    // use the new one straight away.
    canvas.setFont(fontDesc(QStringLiteral("Tahoma"), 18));
    // Hinting rounds the advances, so twice the size is only about twice as large.
    EXPECT_NEAR(canvas.textHeight(QStringLiteral("Mail")) / height9, 2.0, 0.25);
    // With the 0.25 tolerance, a 9-point width of 24 allows an 18-point width from 42 to 54.
    EXPECT_NEAR(canvas.textWidth(QStringLiteral("Mail")) / width9, 2.0, 0.25);

    FontDesc bold = fontDesc(QStringLiteral("Tahoma"), 9);
    // Only the weight differs from the 9-point font, so this measures a bold version of the same
    // face and size.
    bold.weight = 700;
    canvas.setFont(bold);
    EXPECT_GT(canvas.textWidth(QStringLiteral("Mailbox")), width9);
}

// Each line break adds exactly one line height, since EXPECT_DOUBLE_EQ allows no extra spacing.
// "\r\n" counts as one break, not two, so "a\r\nb\r\nc" measures 3 × line. The width is that of
// the widest line, "abcdef".
TEST(CanvasText, LinesStackAndTheWidestLineCounts) {
    Canvas canvas;
    const double line = canvas.textHeight(QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(canvas.textHeight(QStringLiteral("a\nb")), 2 * line);
    EXPECT_DOUBLE_EQ(canvas.textHeight(QStringLiteral("a\r\nb\r\nc")), 3 * line);
    EXPECT_DOUBLE_EQ(canvas.textWidth(QStringLiteral("ab\nabcdef\nabc")),
                     canvas.textWidth(QStringLiteral("abcdef")));
}

TEST(CanvasText, PrintsOnlyGlyphsInTheForeColourInsideTheTextBox) {
    Canvas canvas;
    canvas.resizeCanvas(80, 30);
    fill(canvas, kWhite);
    canvas.setForeColor(kRed);
    canvas.setCurrentX(7);
    canvas.setCurrentY(5);
    const QString text = QStringLiteral("Hill");
    // The raw pixel pointer is kept to show that printText paints into the existing buffer instead
    // of swapping in a new image.
    const std::uint32_t* before = canvas.bits();
    canvas.printText(text);
    EXPECT_EQ(canvas.bits(), before) << "text is drawn in place";

    const QRect ink = inkBox(canvas, kWhite);
    ASSERT_FALSE(ink.isEmpty());
    // The text box starts at the current position and has the measured size, from (7, 5) to (7 +
    // width, 5 + height).
    const QRectF textBox(7, 5, canvas.textWidth(text), canvas.textHeight(text));
    // One pixel of slack on the left and right allows antialiased glyph edges that reach past the
    // measured advance; no vertical slack is given.
    EXPECT_TRUE(textBox.adjusted(-1, 0, 1, 0).contains(QRectF(ink)));
    // Every touched pixel is a shade between the background and the fore colour, and the
    // stems come close to the fore colour itself.
    std::uint32_t darkest = 255;
    // The whole ink box is scanned, including white pixels between glyphs; those pass too, because
    // white has every channel at 255.
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const ColorValue p = canvas.pixel(x, y);
            // Red printed over white keeps the red byte at 255 whatever the glyph coverage.
            EXPECT_EQ(p & 0xFFu, 0xFFu) << x << "," << y;
            // Green and blue fade together from 255 (white) to 0 (pure red), so equal values mean
            // a plain mix of the two colours with no tint.
            EXPECT_EQ((p >> 8) & 0xFFu, (p >> 16) & 0xFFu) << x << "," << y;
            darkest = std::min(darkest, (p >> 8) & 0xFFu);
        }
    }
    // A green byte under 64 means at least one pixel is about three quarters or more fore colour,
    // since 1 − 63/255 ≈ 0.75.
    EXPECT_LT(darkest, 64u);
}

TEST(CanvasText, PositionMovesTheTextWholePixelsAndStaysPut) {
    Canvas a;
    Canvas b;
    // Both canvases get the same size and white fill, so only the print position differs.
    for (Canvas* c : {&a, &b}) {
        c->resizeCanvas(60, 30);
        fill(*c, kWhite);
    }
    a.setCurrentX(3);
    a.setCurrentY(2);
    a.printText(QStringLiteral("Tab"));
    b.setCurrentX(8);
    b.setCurrentY(9);
    b.printText(QStringLiteral("Tab"));
    // printText does not move the current position.
    EXPECT_EQ(a.currentX(), 3);
    EXPECT_EQ(a.currentY(), 2);
    // Moving the start by (5, 7) moves the ink box by exactly (5, 7). Positions are whole pixels,
    // so no subpixel shift changes the glyph shapes.
    EXPECT_EQ(inkBox(b, kWhite), inkBox(a, kWhite).translated(5, 7));
}

// Rows holding a horizontal run of ink at least `length` pixels long.
std::vector<int> rowsWithLongRuns(const Canvas& canvas, ColorValue background, int length) {
    std::vector<int> rows;
    for (int y = 0; y < canvas.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < canvas.width(); ++x) {
            // A background pixel resets the run, so only unbroken horizontal ink counts; a row
            // with runs of 3 and 9 has a longest run of 9.
            run = canvas.pixel(x, y) != background ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= length) rows.push_back(y);
    }
    return rows;
}

TEST(CanvasText, UnderlineAndStrikeoutDrawTheirLines) {
    const QString text = QStringLiteral("Mail");
    const struct {
        bool underline;
        bool strikeout;
        const char* name;
    } cases[] = {{false, false, "plain"}, {true, false, "underline"}, {false, true, "strikeout"}};
    // lineRows[i] collects the long-run rows of case i, in the order plain, underline, strikeout.
    std::vector<int> lineRows[3];
    for (int i = 0; i < 3; ++i) {
        FontDesc font = fontDesc(QStringLiteral("Tahoma"), 12);
        font.underline = cases[i].underline;
        font.strikeout = cases[i].strikeout;
        Canvas canvas;
        canvas.setFont(font);
        canvas.resizeCanvas(80, 30);
        fill(canvas, kWhite);
        canvas.setCurrentX(5);
        canvas.setCurrentY(5);
        canvas.printText(text);
        // Plain text must have no run this long (checked at the end), so rows that reach it belong
        // to the underline or strikeout line; with a text width of 40 the threshold is 32.
        const int length = static_cast<int>(canvas.textWidth(text) * 0.8);
        lineRows[i] = rowsWithLongRuns(canvas, kWhite, length);
        // middle is the vertical centre of the text box. With a height of 20 it is 15, so
        // underline rows must be 16 or lower, and strikeout rows above 17.
        const double middle = 5 + canvas.textHeight(text) / 2;
        for (int row : lineRows[i]) {
            if (cases[i].underline) {
                EXPECT_GT(row, middle) << cases[i].name;
            }
            if (cases[i].strikeout) {
                EXPECT_LT(row, middle + 2) << cases[i].name;
            }
        }
    }
    // The plain case must have no long run; this is what lets the other two cases tell a
    // decoration line from glyph strokes.
    EXPECT_TRUE(lineRows[0].empty());
    EXPECT_FALSE(lineRows[1].empty());
    EXPECT_FALSE(lineRows[2].empty());
}

TEST(CanvasText, FontAndTextChangesShowOnTheNextPrint) {
    Canvas canvas;
    canvas.resizeCanvas(120, 50);
    // Each call refills the canvas white and prints at the current position, which stays at its
    // default throughout, so only the text and font vary.
    const auto inkOf = [&](const QString& text) {
        fill(canvas, kWhite);
        canvas.printText(text);
        return inkBox(canvas, kWhite);
    };
    canvas.setFont(fontDesc(QStringLiteral("Tahoma"), 9));
    const QRect small = inkOf(QStringLiteral("Hi"));
    // A second "Hi" after a space must make the ink more than twice as wide, so the new text is
    // measured and drawn afresh.
    EXPECT_GT(inkOf(QStringLiteral("Hi Hi")).width(), small.width() * 2);
    // Printing the shorter text again gives exactly the first box, so nothing from the previous
    // print carries over.
    EXPECT_EQ(inkOf(QStringLiteral("Hi")), small);
    canvas.setFont(fontDesc(QStringLiteral("Tahoma"), 18));
    const QRect large = inkOf(QStringLiteral("Hi"));
    // This compares ink height, not the measured line height. An ink height of 10 pixels at 9
    // points allows 17 to 23 pixels at 18 points.
    EXPECT_NEAR(static_cast<double>(large.height()) / small.height(), 2.0, 0.3);
}

TEST(CanvasText, LinesArePrintedOneBelowTheOther) {
    Canvas one;
    Canvas two;
    for (Canvas* c : {&one, &two}) {
        c->resizeCanvas(60, 50);
        fill(*c, kWhite);
        c->setCurrentX(4);
        c->setCurrentY(3);
    }
    one.printText(QStringLiteral("Ab"));
    two.printText(QStringLiteral("Ab\nAb"));
    const QRect first = inkBox(one, kWhite);
    const QRect both = inkBox(two, kWhite);
    // lineHeight truncates the measured height of one line, and the bottom check allows 1 pixel to
    // absorb that truncation.
    const int lineHeight = static_cast<int>(two.textHeight(QStringLiteral("A")));
    // The second line does not push the first one: both prints start at the same top.
    EXPECT_EQ(both.top(), first.top());
    EXPECT_NEAR(both.bottom(), first.bottom() + lineHeight, 1);
}

TEST(CanvasText, ColourChangesShowOnTheNextPrint) {
    Canvas canvas;
    canvas.resizeCanvas(40, 20);
    const QString text = QStringLiteral("Hill");
    // Red, then blue, then red again also checks that switching back takes effect.
    for (const ColorValue fore : {kRed, kBlue, kRed}) {
        fill(canvas, kWhite);
        canvas.setForeColor(fore);
        canvas.printText(text);
        bool foreSeen = false;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) {
                const ColorValue p = canvas.pixel(x, y);
                // Shades of the fore colour keep its full channel at 255.
                const ColorValue fullChannel = fore == kRed ? (p & 0xFFu) : (p >> 16) & 0xFFu;
                // The white background passes as well, since it has every channel at 255.
                EXPECT_EQ(fullChannel, 0xFFu) << x << "," << y;
                // foreSeen needs one pixel that is exactly the fore colour, that is, fully covered
                // by a glyph.
                foreSeen |= p == fore;
            }
        }
        EXPECT_TRUE(foreSeen);
    }
}

TEST(CanvasText, PrintingNothingOrOnAnEmptyCanvasIsHarmless) {
    Canvas empty;
    // A default Canvas has no image, and printing on it leaves canvasImage null instead of
    // creating one.
    empty.printText(QStringLiteral("x"));
    EXPECT_TRUE(empty.canvasImage().isNull());

    Canvas canvas;
    canvas.resizeCanvas(10, 10);
    fill(canvas, kWhite);
    // An empty string leaves every pixel as it was filled.
    canvas.printText(QString());
    EXPECT_TRUE(inkBox(canvas, kWhite).isEmpty());
}

Picture twoColourPicture() {
    Picture picture;
    // A 4 x 4 picture: columns 0–1 red, columns 2–3 blue.
    picture.image = QImage(4, 4, QImage::Format_ARGB32);
    picture.image.fill(QColor(255, 0, 0));
    for (int y = 0; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            picture.image.setPixelColor(x, y, QColor(0, 0, 255));
        }
    }
    // 106 HiMetric is 4 pixels at 96 per inch: 4 × 2540 / 96 = 105.8, rounded.
    picture.himetric = QSize(106, 106);
    return picture;
}

TEST(CanvasPicture, ScalesTheWholePictureIntoTheBox) {
    Canvas canvas;
    canvas.resizeCanvas(60, 50);
    fill(canvas, kWhite);
    // The 4 x 4 picture is stretched to 40 x 20, so each source column becomes 10 pixels wide: red
    // covers x 10–29 and blue covers x 30–49.
    canvas.drawPicture(twoColourPicture(), 10, 5, 40, 20);
    EXPECT_EQ(inkBox(canvas, kWhite), QRect(10, 5, 40, 20));
    // (10, 5) and (49, 24) are the box's first and last pixels; (20, 15) lies in the red half and
    // (40, 15) in the blue half.
    EXPECT_EQ(canvas.pixel(10, 5), kRed);
    EXPECT_EQ(canvas.pixel(20, 15), kRed);
    EXPECT_EQ(canvas.pixel(40, 15), kBlue);
    EXPECT_EQ(canvas.pixel(49, 24), kBlue);
}

TEST(CanvasPicture, ClipsAtTheEdgesAndIgnoresEmptyBoxes) {
    Canvas canvas;
    canvas.resizeCanvas(20, 20);
    fill(canvas, kWhite);
    // The box spans x −10 to 29 and y 12 to 31, so on a 20 x 20 canvas only x 0–19 and y 12–19
    // remain: QRect(0, 12, 20, 8).
    canvas.drawPicture(twoColourPicture(), -10, 12, 40, 20);
    EXPECT_EQ(inkBox(canvas, kWhite), QRect(0, 12, 20, 8));

    fill(canvas, kWhite);
    // A zero width, a negative height and a Picture with no image each draw nothing.
    canvas.drawPicture(twoColourPicture(), 2, 2, 0, 10);
    canvas.drawPicture(twoColourPicture(), 2, 2, 10, -4);
    canvas.drawPicture(Picture{}, 2, 2, 10, 10);
    EXPECT_TRUE(inkBox(canvas, kWhite).isEmpty());
}

TEST(CanvasPicture, TransparentPartsLetTheFaceShowThrough) {
    Picture picture;
    picture.image = QImage(2, 1, QImage::Format_ARGB32);
    // Two source pixels: the left one fully transparent, the right one black at alpha 128.
    picture.image.setPixelColor(0, 0, QColor(0, 0, 0, 0));
    picture.image.setPixelColor(1, 0, QColor(0, 0, 0, 128));
    Canvas canvas;
    canvas.resizeCanvas(20, 10);
    fill(canvas, kWhite);
    canvas.drawPicture(picture, 0, 0, 20, 10);
    // x = 2 falls in the left half, which still shows the white face.
    EXPECT_EQ(canvas.pixel(2, 5), kWhite);
    const ColorValue half = canvas.pixel(17, 5);
    // Black at alpha 128 over white leaves about 255 × (1 − 128/255) = 127 in each channel; the
    // red byte gets 2 of slack for rounding.
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 2);
}

TEST(CanvasImage, IsAnIndependentCopy) {
    Canvas canvas;
    canvas.resizeCanvas(5, 4);
    fill(canvas, kBlue);
    canvas.setPixel(1, 2, kRed);
    // canvasImage gives an RGB32 QImage, whose pixels read as 0xAARRGGBB. So the red written as a
    // ColorValue reads 0xFFFF0000, with opaque alpha.
    const QImage image = canvas.canvasImage();
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(5, 4));
    EXPECT_EQ(image.pixel(1, 2), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu);

    // Refilling the canvas after the copy leaves the earlier QImage unchanged, while a new
    // canvasImage call shows the white.
    fill(canvas, kWhite);
    EXPECT_EQ(image.pixel(1, 2), 0xFFFF0000u);
    EXPECT_EQ(canvas.canvasImage().pixel(1, 2), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace candy
