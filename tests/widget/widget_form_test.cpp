// A form made in the designer and compiled by uic sets the widget's properties through their
// setters: the button looks as one set up by hand.
#include <gtest/gtest.h>

#include <QTest>

#include "ui_candy_form.h"
#include "widget_test_support.h"

namespace tovrin {
namespace {

TEST(WidgetFormTest, AFormCompiledByUicSetsThePropertiesThroughTheirSetters) {
    QWidget form;
    Ui::CandyForm ui;
    ui.setupUi(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    CandyButtonWidget& button = *ui.okButton;
    EXPECT_EQ(button.objectName(), QStringLiteral("okButton"));
    EXPECT_EQ(button.text(), QStringLiteral("确定"));
    EXPECT_EQ(button.buttonStyle(), CandyButtonWidget::ButtonStyle::Candy3);
    EXPECT_EQ(button.colorScheme(), CandyButtonWidget::GreenScheme);
    EXPECT_EQ(button.colorButtonUp(), QColor(0, 128, 0));  // the scheme's colours
    EXPECT_EQ(button.borderBrightness(), 100);             // clamped by the setter
    EXPECT_EQ(button.foreColor(), QColor(255, 255, 255));
    EXPECT_TRUE(button.checkedLook());

    testing::ReferenceButton ref(button);
    ref.button.setCaption(QStringLiteral("确定"));
    ref.button.setStyle(candy::ButtonStyle::Candy3);
    ref.button.setColorScheme(candy::ColorScheme::Green);
    ref.button.setBorderBrightness(150);
    ref.button.setForeColor(candy::rgb(255, 255, 255));
    ref.button.setChecked(true);
    EXPECT_EQ(button.faceImage(), ref.host.lastFace);
    EXPECT_EQ(button.mask(), ref.region());
}

}  // namespace
}  // namespace tovrin
