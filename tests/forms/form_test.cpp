/*
 * Drives Form windows, built from a FormDesign, through placement, window kinds, load and unload,
 * animation, sizing, mouse input, picture drawing, caption drag and repainting on the offscreen
 * platform. Each test starts from designWithBorder, whose sizes and position are in twips at 15
 * per pixel, so pixel results are the twip values divided by 15. Forms on the stack turn off
 * WA_DeleteOnClose, because unloading a form deletes it, as the unload test shows; forms that are
 * unloaded are made with new. Tests that send input or read the frame first wait until the window
 * is exposed.
 */
#include "forms/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "forms/controls.h"
#include "forms/window_registry.h"
#include "recording_control.h"

namespace forms {
namespace {

// Only the border style varies between callers; showInTaskbar and clientPosition are changed
// afterwards where a test needs it.
FormDesign designWithBorder(BorderStyle border) {
    FormDesign design;
    design.caption = QString::fromUtf8("Tovrin综合应用  测试版");
    design.border = border;
    design.clientWidth = 8175;   // 545 px
    design.clientHeight = 6390;  // 426 px
    // In twips: 7920 / 15 = 528 and 2085 / 15 = 139 pixels.
    design.clientPosition = QPoint(7920, 2085);
    design.backColor = QColor(10, 20, 30);
    return design;
}

TEST(Form, PlacesItsClientAreaInTwips) {
    Form form(designWithBorder(BorderStyle::FixedToolWindow));
    // Client area at (528, 139), sized 8175 / 15 = 545 by 6390 / 15 = 426 pixels, all taken from
    // the design.
    EXPECT_EQ(form.geometry(), QRect(528, 139, 545, 426));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Tovrin综合应用  测试版"));
    EXPECT_TRUE(isWindow(form.handle()));
    EXPECT_EQ(formFromHandle(form.handle()), &form);
    // Handle 0 belongs to no window, so no form is found.
    EXPECT_EQ(formFromHandle(0), nullptr);
}

TEST(Form, BorderStylesChooseTheWindowKind) {
    const Form fixed(designWithBorder(BorderStyle::FixedToolWindow));
    EXPECT_EQ(fixed.windowType(), Qt::Window) << "keeps its taskbar button";
    EXPECT_FALSE(fixed.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(fixed.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize()) << "not resizable";

    FormDesign about = designWithBorder(BorderStyle::SizableToolWindow);
    about.showInTaskbar = false;
    // With no position the form is placed by the centring checked below.
    about.clientPosition.reset();
    const Form tool(about);
    EXPECT_EQ(tool.windowType(), Qt::Tool);
    EXPECT_NE(tool.minimumSize(), tool.maximumSize());
    EXPECT_TRUE(tool.testAttribute(Qt::WA_QuitOnClose)) << "an open tool window keeps the app";
    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Allows two pixels of rounding between the two centres.
    EXPECT_LE((tool.geometry().center() - screen.center()).manhattanLength(), 2);

    const Form sizable(designWithBorder(BorderStyle::Sizable));
    EXPECT_EQ(sizable.windowType(), Qt::Window);
}

// Closing the main window while only a tool window (no taskbar button) stays open must not
// end the application.
TEST(Form, AnOpenToolWindowKeepsTheApplicationRunning) {
    FormDesign about = designWithBorder(BorderStyle::SizableToolWindow);
    about.showInTaskbar = false;
    auto* tool = new Form(about);
    auto* main = new Form(designWithBorder(BorderStyle::FixedToolWindow));
    main->open();
    tool->open();
    EXPECT_TRUE(tool->testAttribute(Qt::WA_QuitOnClose));
    // Turned on so that the last window closing is the only thing that can end exec() with 0.
    QGuiApplication::setQuitOnLastWindowClosed(true);

    bool runningAfterMainClosed = false;
    // Runs on the first pass of the loop, with main as context, so it is dropped if main is
    // already gone.
    QTimer::singleShot(0, main, [main] { main->unload(); });
    // The tool is the context: had it been destroyed with the main window, this never runs and the
    // flag stays false.
    QTimer::singleShot(200, tool, [&runningAfterMainClosed, tool] {
        runningAfterMainClosed = true;
        tool->unload();  // the last window: the event loop ends
    });
    // exit(1) makes exec() return 1, so the 0 expected below can only come from the last window
    // closing.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // safety net
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(runningAfterMainClosed);
}

TEST(Form, ShowRaisesLoadOnceThenShowsTheWindow) {
    Form form(designWithBorder(BorderStyle::Sizable));
    // Made on the stack, so closing must not delete it a second time.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList order;
    QObject::connect(&form, &Form::loaded,
                     [&] { order << (form.isVisible() ? "load visible" : "load hidden"); });
    QObject::connect(&form, &Form::resized, [&] { order << "resize"; });
    form.open();
    EXPECT_TRUE(form.isVisible());
    ASSERT_FALSE(order.isEmpty());
    // Load comes before the window shows.
    EXPECT_EQ(order.first(), "load hidden");
    EXPECT_TRUE(order.contains("resize")) << "first appearance raises Resize";
    form.hide();
    form.open();
    // The second open, after hiding, shows the window again without a second load.
    EXPECT_EQ(order.count("load hidden"), 1);
    EXPECT_TRUE(form.isVisible());
}

TEST(Form, AnimateWindowShowsAtOnceAndGrowsFromTheCentre) {
    Form form(designWithBorder(BorderStyle::Sizable));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    bool animated = false;
    QObject::connect(&form, &Form::loaded, [&] {
        // Called from inside loaded, while the window is still hidden; this first call reports
        // true.
        animated = animateWindow(form.handle(), 300, AW_CENTER);
        // Visible at once, but only a small part around the centre is showing.
        EXPECT_TRUE(form.isVisible());
        // During the animation a mask holds the visible part: it has the centre but not the
        // top-left corner.
        EXPECT_FALSE(form.mask().isEmpty());
        EXPECT_TRUE(form.mask().contains(form.rect().center()));
        EXPECT_FALSE(form.mask().contains(QPoint(0, 0)));
        form.refresh();
    });
    form.open();
    EXPECT_TRUE(animated);
    // An already visible window is not animated again.
    EXPECT_FALSE(animateWindow(form.handle(), 300, AW_CENTER));
    // The mask is cleared once the 300 ms animation has grown to the full window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.mask().isEmpty(); }, 5000));
    // Handle 0 is no window, so nothing is animated.
    EXPECT_FALSE(animateWindow(0, 300, AW_CENTER));
}

TEST(Form, UnloadClosesAndDeletesTheWindow) {
    // QPointer becomes null when the form is deleted, so the checks after unload never touch a
    // freed form.
    QPointer<Form> form = new Form(designWithBorder(BorderStyle::FixedToolWindow));
    const HWND handle = form->handle();
    QSignalSpy unloaded(form.data(), &Form::unloaded);
    form->open();
    form->unload();
    // unload raises unloaded once, synchronously.
    EXPECT_EQ(unloaded.size(), 1);
    EXPECT_FALSE(form.isNull() ? false : form->isVisible());
    // Deletion can land in a later pass of the event loop, so the test waits up to 5 s for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }, 5000));
    // The handle is invalid once the form is gone.
    EXPECT_FALSE(isWindow(handle));
}

TEST(Form, OuterSizeCountsTheFrameInTwips) {
    Form form(designWithBorder(BorderStyle::Sizable));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Outer size counts the frame, not just the client area, at 15 twips per pixel.
    EXPECT_EQ(form.outerWidth(), form.frameGeometry().width() * 15);
    EXPECT_EQ(form.outerHeight(), form.frameGeometry().height() * 15);
    QSignalSpy resized(&form, &Form::resized);
    // 6000 twips is 400 pixels wide and 4500 twips 300 pixels high.
    form.setOuterWidth(6000);
    form.setOuterHeight(4500);
    EXPECT_EQ(form.outerWidth(), 6000);
    EXPECT_EQ(form.outerHeight(), 4500);
    // At least one resized per setter.
    EXPECT_GE(resized.size(), 2);
}

TEST(Form, BackgroundPressesAndDoubleClicksRaiseTheFormsEvents) {
    Form form(designWithBorder(BorderStyle::FixedToolWindow));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSignalSpy downs(&form, &Form::mouseDown);
    QSignalSpy doubles(&form, &Form::doubleClicked);

    QTest::mouseClick(&form, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    ASSERT_EQ(downs.size(), 1);
    // Right button is 2 and Shift is 1 in the event's bits.
    EXPECT_EQ(downs[0][0].toInt(), 2);
    EXPECT_EQ(downs[0][1].toInt(), 1);
    // The press at (10, 20) pixels becomes 10 × 15 = 150 and 20 × 15 = 300 twips.
    EXPECT_FLOAT_EQ(downs[0][2].toFloat(), 150.0f);
    EXPECT_FLOAT_EQ(downs[0][3].toFloat(), 300.0f);

    QTest::mouseDClick(&form, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(downs.size(), 2) << "the second press of a double-click is no MouseDown";
    EXPECT_EQ(doubles.size(), 1);
}

// Sent straight to the form, the press leaves the application's record of the held keys
// alone: an Alt in MouseDown can only have come from the event.
TEST(Form, MouseDownTakesAltFromTheEvent) {
    Form form(designWithBorder(BorderStyle::FixedToolWindow));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QSignalSpy downs(&form, &Form::mouseDown);
    const QPointF at(10, 20);
    // Alt travels only in the events themselves; no key press tells the application it is held.
    QMouseEvent press(QEvent::MouseButtonPress, at, form.mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::AltModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, form.mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::AltModifier);
    QApplication::sendEvent(&form, &press);
    QApplication::sendEvent(&form, &release);
    // Confirms the application-wide modifiers hold no Alt, so the Alt bit 4 below came from the
    // event.
    ASSERT_FALSE(QGuiApplication::keyboardModifiers() & Qt::AltModifier);
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0][1].toInt(), 4);
}

TEST(Form, PictureIsDrawnUnscaledAndCutAtTheEdges) {
    FormDesign design = designWithBorder(BorderStyle::FixedToolWindow);
    QImage picture(815, 446, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // A yellow column at x = 544, the last pixel column of the 545-pixel-wide client area.
    for (int y = 0; y < 446; ++y) picture.setPixelColor(544, y, Qt::yellow);
    picture.setPixelColor(0, 0, Qt::red);
    design.picture = picture;
    Form form(design);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    const QImage shot = form.grab().toImage();
    // The grab is the client size; the 815 × 446 picture is cut, not shrunk, to fit.
    EXPECT_EQ(shot.size(), QSize(545, 426));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    // Unscaled, the yellow column stays at 544 with blue beside it; shrinking the picture would
    // have moved or blended it.
    EXPECT_EQ(shot.pixelColor(544, 100), QColor(Qt::yellow));
    EXPECT_EQ(shot.pixelColor(543, 100), QColor(Qt::blue));
}

TEST(Form, BackgroundDragFollowsThePointer) {
    Form form(designWithBorder(BorderStyle::FixedToolWindow));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    // On each press, drops the mouse capture and sends a caption button-down message, which starts
    // moving the window with the pointer.
    QObject::connect(&form, &Form::mouseDown, [&](int, int, float, float) {
        releaseCapture();
        sendMessage(form.handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    });
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint before = form.pos();
    // The window moves under the pointer, so each step is aimed at a screen position.
    const QPoint press = form.mapToGlobal(QPoint(50, 50));
    auto local = [&](QPoint global) { return form.mapFromGlobal(global); };
    // Every point is mapped from the fixed screen target back to the form's current position,
    // because the form moves after each step.
    QTest::mousePress(&form, Qt::LeftButton, Qt::NoModifier, local(press));
    QTest::mouseMove(&form, local(press + QPoint(20, -10)));
    QTest::mouseMove(&form, local(press + QPoint(40, -20)));
    QTest::mouseRelease(&form, Qt::LeftButton, Qt::NoModifier, local(press + QPoint(40, -20)));
    // The form has moved by the pointer's total offset of (40, -20).
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.pos() == before + QPoint(40, -20); }, 2000))
        << form.pos().x() << "," << form.pos().y();
    // After the release the pointer no longer drags the window.
    QTest::mouseMove(&form, local(press + QPoint(80, 80)));
    // The move after release left the position where the drag ended.
    EXPECT_EQ(form.pos(), before + QPoint(40, -20));
    // No widget still holds the mouse after the drag.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // Without a button held the message starts nothing.
    sendMessage(form.handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    // Sent with no button held, the message leaves no mouse grab behind.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(Form, RefreshRepaintsChildrenAtOnce) {
    Form form(designWithBorder(BorderStyle::FixedToolWindow));
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    // Counts its own paint events, then paints as any Control does.
    struct Counting : Control {
        using Control::Control;
        int paints = 0;
        void paintEvent(QPaintEvent* e) override {
            ++paints;
            Control::paintEvent(e);
        }
    };
    auto* child = new Counting(&form);
    // Bounds in twips: at (10, 10) pixels, 20 by 20 pixels.
    child->setBoundsTwips(150, 150, 300, 300);
    form.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Lets the first paints finish so the baseline does not move under the check.
    QApplication::processEvents();
    const int before = child->paints;
    form.refresh();
    // No event processing between refresh and the check, so the repaint happened inside refresh
    // itself.
    EXPECT_GT(child->paints, before);
}

}  // namespace
}  // namespace forms
