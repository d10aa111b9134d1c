// A widget made in code starts as a newly placed button: its face colours included.
#include <gtest/gtest.h>

#include <QTest>

#include "widget_test_support.h"

namespace tovrin {
namespace {

// Each getter of a default-constructed widget is checked against fixed values. The up and down
// colours are expected to be equal, and the hover and bright colours are expected to differ from
// them and from each other.
TEST(WidgetDefaultsTest, AWidgetMadeInCodeHasANewButtonsProperties) {
    CandyButtonWidget widget;
    EXPECT_EQ(widget.buttonStyle(), CandyButtonWidget::ButtonStyle::Raised);
    EXPECT_EQ(widget.colorScheme(), CandyButtonWidget::NoScheme);
    EXPECT_EQ(widget.colorButtonUp(), QColor(0x50, 0x99, 0xE9));
    EXPECT_EQ(widget.colorButtonDown(), QColor(0x50, 0x99, 0xE9));
    EXPECT_EQ(widget.colorButtonHover(), QColor(0x90, 0xC0, 0xFF));
    EXPECT_EQ(widget.colorBright(), QColor(0xB0, 0xED, 0xFF));
    EXPECT_EQ(widget.foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(widget.borderBrightness(), 0);
    EXPECT_FALSE(widget.displayHand());
    EXPECT_EQ(widget.pictureAlignment(), CandyButtonWidget::PictureAbove);
    EXPECT_TRUE(widget.picture().isNull());
    EXPECT_FALSE(widget.checkedLook());
    EXPECT_TRUE(widget.text().isEmpty());
    // Qt's own button state stays Qt's.
    EXPECT_FALSE(widget.isCheckable());
    // With mouse tracking on, Qt delivers move events even when no mouse button is held.
    EXPECT_EQ(widget.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(widget.hasMouseTracking());
}

TEST(WidgetDefaultsTest, TheFirstFaceIsANewButtonsFace) {
    // Three of the styles are checked, each on a fresh widget so that nothing carries over from
    // the previous iteration.
    for (const auto style :
         {CandyButtonWidget::ButtonStyle::Raised, CandyButtonWidget::ButtonStyle::Candy3,
          CandyButtonWidget::ButtonStyle::Rimmed}) {
        // Tags any failure with the style's integer value so the failing iteration can be
        // identified.
        SCOPED_TRACE(static_cast<int>(style));
        CandyButtonWidget widget;
        widget.setButtonStyle(style);
        widget.resize(120, 40);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        testing::ReferenceButton ref(widget);
        // The cast relies on CandyButtonWidget::ButtonStyle and candy::ButtonStyle having the same
        // numeric values.
        ref.button.setStyle(static_cast<candy::ButtonStyle>(style));
        // A shown StrongFocus widget may receive focus. If so, the reference gets the same focus
        // notification so that both paint the same look.
        if (widget.hasFocus()) ref.button.onGotFocus();
        EXPECT_FALSE(widget.faceImage().isNull());
        // The faces must match pixel for pixel, and the widget's mask must equal the reference's
        // region.
        EXPECT_EQ(widget.faceImage(), ref.host.lastFace);
        EXPECT_EQ(widget.mask(), ref.region());
    }
}

TEST(WidgetDefaultsTest, TheFaceFollowsTheWidgetsFont) {
    CandyButtonWidget widget;
    widget.setText(QStringLiteral("Font"));
    widget.resize(120, 40);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QImage before = widget.faceImage();
    QFont font(QStringLiteral("DejaVu Sans"), 16);
    widget.setFont(font);
    // Checked with no event loop run in between, so setFont must repaint the face straight away.
    EXPECT_NE(widget.faceImage(), before);
    testing::ReferenceButton ref(widget);
    // The setter paints the normal look, also on a focused button.
    if (widget.hasFocus()) ref.button.onGotFocus();
    ref.button.setCaption(QStringLiteral("Font"));
    EXPECT_EQ(widget.faceImage(), ref.host.lastFace);
}

}  // namespace
}  // namespace tovrin
