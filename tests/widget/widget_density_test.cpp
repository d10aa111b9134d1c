// The widget's face on a screen of any density: painted for the screen's device pixel ratio,
// laid out in pixels. Run plain and again with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "tovrin/candy_button_widget.h"

namespace tovrin {
namespace {

TEST(WidgetDensityTest, TheFaceIsPaintedInTheScreensDevicePixels) {
    CandyButtonWidget widget;
    widget.setButtonStyle(CandyButtonWidget::Candy2);
    widget.setColorScheme(CandyButtonWidget::GreenScheme);
    widget.setText(QStringLiteral("163邮箱"));
    widget.resize(89, 33);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    const double ratio = widget.devicePixelRatioF();
    EXPECT_DOUBLE_EQ(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0);
    const QImage face = widget.faceImage();
    EXPECT_DOUBLE_EQ(face.devicePixelRatio(), ratio);
    EXPECT_EQ(face.width(), static_cast<int>(std::ceil(89 * ratio)));
    EXPECT_EQ(face.height(), static_cast<int>(std::ceil(33 * ratio)));
    // The layout stays in pixels.
    EXPECT_EQ(widget.size(), QSize(89, 33));
}

}  // namespace
}  // namespace tovrin
