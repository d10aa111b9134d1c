// The main window built from the shipped design, on the offscreen platform.
#include "launcher/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "forms/message_types.h"
#include "launcher/design_file.h"
#include "launcher/message_spy.h"
#include "launcher/opening_animation.h"
#include "launcher/screenshot.h"

namespace launcher {
namespace {

using testing::MessageSpy;

// Parses the design file once, on the first call, and keeps it in a function-local static. Every
// fixture and the picture test then share that one design instead of reading the file again.
const MainWindowDesign& shippedDesign() {
    static const MainWindowDesign kDesign =
        loadMainWindowDesign(resourceDirectory() + "/form1.json");
    return kDesign;
}

// Opens a fresh window for each test. The action callback records the clicked button's name in
// m_ran, and it throws when m_failWith holds a message, so tests can check both which action runs
// and how the window copes with an action that fails.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The callback captures this, so it must not outlive the fixture. TearDown deletes the
        // window before the fixture's members are destroyed.
        m_form = new MainWindow(shippedDesign(), [this](const LaunchAction& action) {
            m_ran.push_back(action.buttonName);
            if (m_failWith) throw std::runtime_error(*m_failWith);
        });
        m_form->open();
        // Runs the opening animation to its end first, so geometry and visibility checks see the
        // final window and not a frame from the middle of the animation.
        testing::finishOpeningAnimation(m_form);
        // Making the window active and flushing events lets focus and Tab traversal work on the
        // offscreen platform.
        QApplication::setActiveWindow(m_form);
        QCoreApplication::processEvents();
    }
    // When a test closed the window and it deleted itself, the QPointer is null and deleting it
    // does nothing.
    void TearDown() override { delete m_form.data(); }
    // Delivers pending deferred deletions first. A window that deleted itself on close then reads
    // as a null QPointer, and one that only hid reads as not visible; either counts as closed.
    bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_form.isNull() || !m_form->isVisible();
    }
    QWidget* widget(const char* name) const {
        return m_form->findChild<QWidget*>(QLatin1String(name));
    }

    // A QPointer rather than a raw pointer, so closed() and TearDown notice a window that deleted
    // itself.
    QPointer<MainWindow> m_form;
    std::vector<QString> m_ran;
    std::optional<std::string> m_failWith;
    // In window coordinates. Used as the press point by the drag test and the
    // double-click-to-close test.
    const QPoint m_background{20, 50};  // neither a button nor the banner
};

TEST_F(MainWindowTest, WindowHasTheDesignedCaptionAndClientSize) {
    EXPECT_EQ(m_form->windowTitle(), QString::fromUtf8("Tovrin综合应用  测试版"));
    EXPECT_EQ(m_form->size(), QSize(545, 426));
}

// Rectangles are in window coordinates. For example, CandyButton1 covers x 272 to 360 and y 224 to
// 256. The banner at x 344 with width 202 ends at 546, one pixel past the 545-wide client area.
TEST_F(MainWindowTest, ButtonsAndBannerSitAtTheirPixelPlaces) {
    const struct {
        const char* name;
        QRect pixels;
    } places[] = {
        {"CandyButton1", QRect(272, 224, 89, 33)},   {"CandyButton4", QRect(48, 64, 225, 33)},
        {"CandyButton6", QRect(8, 320, 177, 33)},    {"CandyButton10", QRect(184, 224, 89, 33)},
        {"CandyButton13", QRect(160, 128, 113, 33)}, {"CandyButton18", QRect(272, 288, 121, 33)},
        {"CandyButton20", QRect(48, 352, 49, 73)},   {"CandyButton21", QRect(448, 352, 49, 73)},
        {"CandyButton22", QRect(96, 352, 49, 73)},   {"CandyButton23", QRect(400, 352, 49, 73)},
        {"Image1", QRect(344, 0, 202, 23)},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* w = widget(place.name);
        // A missing control ends the test here, since the checks below would dereference a null
        // pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), place.pixels);
        EXPECT_TRUE(w->isVisible());
    }
}

// Only widget children are counted, so animations and other QObject children are skipped. The
// expected list puts 23 before 22, so this pins creation order rather than numeric order; the Tab
// test depends on the same order.
TEST_F(MainWindowTest, ChildrenAreCreatedInTheDesignedOrder) {
    QStringList names;
    for (QObject* child : m_form->children()) {
        if (child->isWidgetType()) names << child->objectName();
    }
    QStringList expected;
    for (int n :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 22}) {
        expected << QStringLiteral("CandyButton%1").arg(n);
    }
    expected << QStringLiteral("Image1");
    EXPECT_EQ(names, expected);
}

TEST_F(MainWindowTest, ButtonsCarryTheirStoredProperties) {
    const LauncherButton* mail = m_form->button(QStringLiteral("CandyButton1"));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->caption(), QString::fromUtf8("163邮箱"));
    EXPECT_EQ(mail->toolTipText(), QString::fromUtf8("163邮箱"));
    EXPECT_EQ(mail->buttonStyle(), candy::ButtonStyle::Candy2);
    EXPECT_EQ(mail->colorScheme(), candy::ColorScheme::Green);
    EXPECT_EQ(mail->colorButtonUp(), 0x00008000u);
    EXPECT_EQ(mail->buttonFont().name, QStringLiteral("Tahoma"));
    EXPECT_EQ(m_form->button(QStringLiteral("CandyButton22"))->buttonStyle(),
              candy::ButtonStyle::Candy3);
    EXPECT_EQ(m_form->mailBanner()->toolTip(), QString::fromUtf8("Tovrin邮箱：tovrin@example.com"));
}

// Tab follows creation order. Starting from CandyButton20, three presses land on 21, then 23, then
// 22.
TEST_F(MainWindowTest, TabVisitsButton21Then23Then22) {
    QWidget* start = widget("CandyButton20");
    start->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"CandyButton21", "CandyButton23", "CandyButton22"}));
}

// m_ran is cleared before each click, so each button must produce exactly one recorded action,
// named after that button's object name.
TEST_F(MainWindowTest, EachButtonRunsItsOwnAction) {
    for (LauncherButton* button : m_form->buttons()) {
        m_ran.clear();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_EQ(m_ran.size(), 1u) << button->objectName().toStdString();
        EXPECT_EQ(m_ran[0], button->objectName());
    }
}

// The action throws, yet the click must return normally. The action is still recorded once, and
// the window must stay open.
TEST_F(MainWindowTest, AFailingActionDoesNotLeaveTheClickHandler) {
    m_failWith = "browser gone";
    QWidget* button = widget("CandyButton8");
    EXPECT_NO_THROW(QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()));
    EXPECT_EQ(m_ran.size(), 1u);
    EXPECT_FALSE(closed());
}

// Each press on the background must ask for a caption drag. Three buttons therefore give three
// WM_NCLBUTTONDOWN messages, each with HTCAPTION and an lParam of zero.
TEST_F(MainWindowTest, AnyButtonPressedOnTheBackgroundStartsADrag) {
    // Installed after SetUp, so only this test's messages are logged. Its destructor puts the
    // previous window procedure back.
    MessageSpy spy(m_form->handle());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(m_form, button, {}, m_background);
        QTest::mouseRelease(m_form, button, {}, m_background);
    }
    const auto drags = spy.received(forms::WM_NCLBUTTONDOWN);
    ASSERT_EQ(drags.size(), 3u);
    for (const auto& drag : drags) {
        EXPECT_EQ(drag.wParam, forms::HTCAPTION);
        EXPECT_EQ(drag.lParam, 0);
    }
    EXPECT_FALSE(closed());
}

// Unlike the background, the banner must produce no drag request for presses or a double-click,
// and it must not close the window.
TEST_F(MainWindowTest, PressesOnTheBannerNeitherDragNorClose) {
    MessageSpy spy(m_form->handle());
    QWidget* banner = widget("Image1");
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(banner, button, {}, QPoint(100, 10));
        QTest::mouseRelease(banner, button, {}, QPoint(100, 10));
    }
    QTest::mouseDClick(banner, Qt::LeftButton, {}, QPoint(100, 10));
    EXPECT_TRUE(spy.received(forms::WM_NCLBUTTONDOWN).empty());
    EXPECT_FALSE(closed());
}

// A double-click on a button must neither close the window nor start a drag.
TEST_F(MainWindowTest, DoubleClickOnAButtonKeepsTheWindowOpen) {
    MessageSpy spy(m_form->handle());
    QWidget* button = widget("CandyButton19");
    QTest::mouseDClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_FALSE(closed());
    EXPECT_TRUE(spy.received(forms::WM_NCLBUTTONDOWN).empty());
}

// closed() passes whether the window only hid or deleted itself.
TEST_F(MainWindowTest, DoubleClickOnTheBackgroundClosesTheWindow) {
    QTest::mouseDClick(m_form, Qt::LeftButton, {}, m_background);
    EXPECT_TRUE(closed());
}

// Needs no window: drawMainWindow renders the design straight to an image. The image must match
// the window size, and at points with no control it must equal the background pixel. Point 544,425
// is the last pixel, so the background is neither scaled nor offset.
TEST(MainWindowPictureTest, BackgroundIsDrawnUnscaledAndCut) {
    const MainWindowDesign& design = shippedDesign();
    const QImage picture = drawMainWindow(design).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(545, 426));
    const QImage background = design.window.picture.convertToFormat(QImage::Format_RGB32);
    // Places without a control: the picture shows through pixel for pixel.
    for (const QPoint at :
         {QPoint(0, 0), QPoint(20, 50), QPoint(530, 200), QPoint(544, 425), QPoint(300, 400)}) {
        // Both images were converted to RGB32, so the pixel values compare directly.
        EXPECT_EQ(picture.pixel(at), background.pixel(at)) << at.x() << "," << at.y();
    }
}

}  // namespace
}  // namespace launcher
