// The widget in a window, driven by Qt's input: hover, clicks cut by the button's shape,
// pressed/released/clicked, the keyboard, queued signals, size hint and accessibility.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "widget_test_support.h"

namespace tovrin {
namespace {

using Style = CandyButtonWidget::ButtonStyle;

class WidgetInteractionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_window.resize(220, 120);
        // The window is the button's parent, so the window deletes the button. Window point (80,
        // 55) is button point (40, 15).
        m_button = new CandyButtonWidget(&m_window);
        m_button->setGeometry(40, 40, 89, 33);
        m_button->setText(QStringLiteral("Go"));
        m_button->setButtonStyle(Style::Candy2);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        record(&CandyButtonWidget::pressed, "pressed");
        record(&CandyButtonWidget::released, "released");
        record(&CandyButtonWidget::clicked, "clicked");
        record(&CandyButtonWidget::mouseEnter, "mouseEnter");
        record(&CandyButtonWidget::mouseLeave, "mouseLeave");
        // Using m_context as the receiver drops these connections when m_context is destroyed.
        // That happens before m_window and its child button are destroyed.
        QObject::connect(
            m_button, &CandyButtonWidget::mouseDown, &m_context,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF at) {
                // For example, a left press at (44, 16) logs "mouseDown(1,44,16)", because
                // Qt::LeftButton is 1.
                m_log << QStringLiteral("mouseDown(%1,%2,%3)").arg(int(b)).arg(at.x()).arg(at.y());
            });
        QObject::connect(
            m_button, &CandyButtonWidget::mouseUp, &m_context,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPointF at) {
                m_log << QStringLiteral("mouseUp(%1,%2,%3)").arg(int(b)).arg(at.x()).arg(at.y());
            });
    }
    // Logs just the signal's name. The lambda takes none of the signal's arguments, which Qt
    // allows, so one template serves each signal.
    template <typename Signal>
    void record(Signal signal, const char* name) {
        QObject::connect(m_button, signal, &m_context,
                         [this, name] { m_log << QString::fromLatin1(name); });
    }
    // The face a plain button paints for the state, with the widget's inputs.
    QImage referenceFace(candy::ButtonState state) {
        testing::ReferenceButton ref(*m_button);
        ref.button.setCaption(m_button->text());
        ref.button.setStyle(candy::ButtonStyle::Candy2);
        // redraw paints the requested state, and lastFace holds the result that is returned.
        ref.button.redraw(state);
        return ref.host.lastFace;
    }

    QWidget m_window;
    CandyButtonWidget* m_button = nullptr;
    QObject m_context;
    // The names logged by every connected signal, in the order they were emitted.
    QStringList m_log;
};

// The button covers window x 40..128 and y 40..72. Point (10, 10) is outside it, and (80, 55) is
// inside.
TEST_F(WidgetInteractionTest, ThePointerEntersAndLeavesWithTheHoverLook) {
    QTest::mouseMove(&m_window, QPoint(10, 10));
    QTest::mouseMove(&m_window, QPoint(80, 55));
    EXPECT_EQ(m_log, QStringList{"mouseEnter"});
    EXPECT_EQ(m_button->faceImage(), referenceFace(candy::StateHover));
    QTest::mouseMove(&m_window, QPoint(84, 57));
    EXPECT_EQ(m_log, QStringList{"mouseEnter"});  // one entry while over it
    // Point (10, 100) lies below the button's bottom edge at 72, so the pointer leaves.
    QTest::mouseMove(&m_window, QPoint(10, 100));
    EXPECT_EQ(m_log, (QStringList{"mouseEnter", "mouseLeave"}));
    EXPECT_EQ(m_button->faceImage(), referenceFace(candy::StateNormal));
}

TEST_F(WidgetInteractionTest, AClickPressesReleasesAndClicksInQtsOrder) {
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(44, 16));
    // The expected order puts the widget's own mouseDown before Qt's pressed, and its mouseUp
    // before released and clicked.
    EXPECT_EQ(m_log, (QStringList{"mouseEnter", "mouseDown(1,44,16)", "pressed", "mouseUp(1,44,16)",
                                  "released", "clicked"}));
    EXPECT_FALSE(m_button->isDown());
}

TEST_F(WidgetInteractionTest, AReleaseOutsideTheShapeDoesNotClick) {
    // The press is inside the shape. Only the release moves, so the test expects released but no
    // clicked.
    QTest::mousePress(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(44, 16));
    // The top-left corner pixel is cut off by the rounded shape.
    ASSERT_FALSE(m_button->mask().contains(QPoint(1, 1)));
    QTest::mouseRelease(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_TRUE(m_log.contains("released"));
    EXPECT_FALSE(m_log.contains("clicked"));
}

TEST_F(WidgetInteractionTest, APressOutsideTheShapeGoesToWhatLiesBeneath) {
    // Window point (41, 41) is button point (1, 1), the cut corner. The click is expected to raise
    // no press at all. Window point (84, 56) is button point (44, 16), inside the shape, so that
    // click counts.
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, QPoint(41, 41));
    EXPECT_FALSE(m_log.contains("pressed"));
    EXPECT_FALSE(m_log.contains("clicked"));
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, QPoint(84, 56));
    EXPECT_TRUE(m_log.contains("clicked"));
}

TEST_F(WidgetInteractionTest, OtherButtonsPressTheLookButNeverClick) {
    for (const Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        // Cleared on each pass, so each button's checks see only its own signals.
        m_log.clear();
        QTest::mousePress(m_button, b, Qt::NoModifier, QPoint(30, 12));
        EXPECT_EQ(m_button->faceImage(), referenceFace(candy::StatePressed));
        QTest::mouseRelease(m_button, b, Qt::NoModifier, QPoint(30, 12));
        // mouseDown is still emitted and carries the button's integer value. The pressed and
        // clicked signals are expected only for the left button.
        EXPECT_TRUE(m_log.contains(QStringLiteral("mouseDown(%1,30,12)").arg(int(b))));
        EXPECT_FALSE(m_log.contains("pressed"));
        EXPECT_FALSE(m_log.contains("clicked"));
    }
}

// Qt's checked state and the widget's checkedLook are separate. The click toggles the first once
// and leaves the second false.
TEST_F(WidgetInteractionTest, TheCheckableStateStaysQts) {
    m_button->setCheckable(true);
    QSignalSpy toggled(m_button, &QAbstractButton::toggled);
    QTest::mouseClick(m_button, Qt::LeftButton, Qt::NoModifier, QPoint(44, 16));
    EXPECT_TRUE(m_button->isChecked());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FALSE(m_button->checkedLook());
}

// Keys are reported as keys; Enter is no longer a left press and release at (0, 0).
TEST_F(WidgetInteractionTest, KeysAreReportedAsKeysOnly) {
    // keyClick targets the button, and the assertion confirms the button holds focus before any
    // key is sent.
    m_button->setFocus();
    ASSERT_TRUE(m_button->hasFocus());
    QSignalSpy keysDown(m_button, &CandyButtonWidget::keyDown);
    QSignalSpy keysUp(m_button, &CandyButtonWidget::keyUp);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(m_button, key);
        ASSERT_FALSE(keysDown.isEmpty());
        // The first signal argument is the Qt key code.
        EXPECT_EQ(keysDown.last().at(0).toInt(), int(key));
        EXPECT_EQ(keysUp.last().at(0).toInt(), int(key));
    }
    // Two keyDowns in total, one each for Return and Space.
    EXPECT_EQ(keysDown.count(), 2);
    EXPECT_FALSE(m_log.contains("mouseDown(1,0,0)"));
    EXPECT_FALSE(m_log.contains("mouseUp(1,0,0)"));
}

// Counts the key presses that reach a widget.
class KeyCounter : public QObject {
  public:
    // Returns false so that every key press still reaches its target. This filter only counts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
    int presses = 0;
};

// Outside a dialog only the space bar is the button's: Escape and Enter go on to the parent,
// as they do from a QPushButton.
TEST_F(WidgetInteractionTest, KeysTheButtonDoesNotUseGoOnToTheParent) {
    KeyCounter parentKeys;
    // Installed on the parent, it sees only the key presses that the button passes on.
    m_window.installEventFilter(&parentKeys);
    m_button->setFocus();
    QTest::keyClick(m_button, Qt::Key_Escape);
    // Escape reaches the parent (1). Space is kept by the button (still 1). Return reaches the
    // parent (2).
    EXPECT_EQ(parentKeys.presses, 1);
    QTest::keyClick(m_button, Qt::Key_Space);
    EXPECT_EQ(parentKeys.presses, 1);
    QTest::keyClick(m_button, Qt::Key_Return);
    EXPECT_EQ(parentKeys.presses, 2);
}

TEST_F(WidgetInteractionTest, ADoubleClickPressesAndClicksTwiceAsOnAQPushButton) {
    const QPointF at(44, 16);
    const QPointF global = m_button->mapToGlobal(at);
    // sendEvent delivers each event synchronously, in exactly this order, without the event loop.
    const auto send = [this](QEvent&& event) { QCoreApplication::sendEvent(m_button, &event); };
    send(QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier));
    send(QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier));
    const QImage released = m_button->faceImage();
    // Qt sends the second press of a double click as a MouseButtonDblClick. The widget must treat
    // it as a press to keep the count at two.
    send(QMouseEvent(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier));
    EXPECT_TRUE(m_button->isDown());
    EXPECT_NE(m_button->faceImage(), released);
    EXPECT_EQ(m_button->faceImage(), referenceFace(candy::StatePressed));
    send(QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier));
    EXPECT_FALSE(m_button->isDown());
    EXPECT_EQ(m_log.count("pressed"), 2);
    EXPECT_EQ(m_log.count("released"), 2);
    EXPECT_EQ(m_log.count("clicked"), 2);
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
  public:
    // Counts paint events and returns false so that the paint itself still happens.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

TEST_F(WidgetInteractionTest, ANewFaceReachesTheScreen) {
    // Flushes the paints left over from show, so the counter sees only the paints caused by the
    // colour change.
    QCoreApplication::processEvents();
    PaintCounter counter;
    m_button->installEventFilter(&counter);
    m_button->setColorBright(QColor(1, 2, 3));
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    const int painted = counter.paints;
    // A second pass with no new change must not paint again.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, painted);  // nothing new, no paint
}

// With queued connections, each argument is copied through Qt's meta-type system and delivered
// only when the event loop runs.
TEST_F(WidgetInteractionTest, SignalsCarryValuesAcrossAQueuedConnection) {
    QObject receiver;
    QList<QVariantList> got;
    QObject::connect(
        m_button, &CandyButtonWidget::mouseDown, &receiver,
        [&](Qt::MouseButton b, Qt::KeyboardModifiers m, QPointF at) {
            got << QVariantList{int(b), int(m), at};
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_button, &CandyButtonWidget::mouseMove, &receiver,
        [&](Qt::MouseButtons b, Qt::KeyboardModifiers m, QPointF at) {
            got << QVariantList{int(b), int(m), at};
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_button, &CandyButtonWidget::keyUp, &receiver,
        [&](int key, Qt::KeyboardModifiers m) {
            got << QVariantList{key, int(m)};
        },
        Qt::QueuedConnection);
    QObject::connect(
        m_button, &CandyButtonWidget::colorSchemeChanged, &receiver,
        [&](int scheme) { got << QVariantList{scheme}; }, Qt::QueuedConnection);

    // Sent straight to the widget: nothing else runs the event loop before the check.
    const auto send = [this](QEvent&& event) { QCoreApplication::sendEvent(m_button, &event); };
    const QPointF press(20, 10);
    const QPointF moved(22, 11);
    send(QMouseEvent(QEvent::MouseButtonPress, press, m_button->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::ControlModifier));
    send(QMouseEvent(QEvent::MouseMove, moved, m_button->mapToGlobal(moved), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier));
    send(QMouseEvent(QEvent::MouseButtonRelease, moved, m_button->mapToGlobal(moved),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    send(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier));
    // Scheme 9 is unknown, but colorSchemeChanged is still expected to carry it.
    m_button->setColorScheme(static_cast<CandyButtonWidget::ColorSchemeValue>(9));
    EXPECT_TRUE(got.isEmpty());
    QCoreApplication::processEvents();
    // Four entries come from mouseDown, mouseMove, keyUp and colorSchemeChanged. The release's
    // mouseUp has no connection here.
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[0],
              (QVariantList{int(Qt::LeftButton), int(Qt::ControlModifier), QPointF(20, 10)}));
    // The move reports the buttons held at the time (left) and no modifiers.
    EXPECT_EQ(got[1], (QVariantList{int(Qt::LeftButton), 0, QPointF(22, 11)}));
    EXPECT_EQ(got[2], (QVariantList{int(Qt::Key_A), int(Qt::ShiftModifier)}));
    EXPECT_EQ(got[3], QVariantList{9});
}

TEST_F(WidgetInteractionTest, TheSizeHintFitsCaptionAndPicture) {
    const QSize shortHint = m_button->sizeHint();
    m_button->setText(QStringLiteral("A much longer caption"));
    const QSize longHint = m_button->sizeHint();
    EXPECT_GT(longHint.width(), shortHint.width());
    // A longer caption only widens the hint.
    EXPECT_EQ(longHint.height(), shortHint.height());

    QPixmap picture(24, 20);
    picture.fill(Qt::red);
    m_button->setPicture(picture);
    // Placed above, the 24x20 picture adds its height of 20 and leaves the width alone.
    EXPECT_EQ(m_button->sizeHint(), QSize(longHint.width(), longHint.height() + 20));
    m_button->setPictureAlignment(CandyButtonWidget::PictureLeft);
    // Placed at the left, the width grows by 2 * (24 + 8) = 64.
    EXPECT_EQ(m_button->sizeHint().width(), longHint.width() + 2 * (24 + 8));

    // At its size hint the caption is drawn whole: every pixel it changes lies inside.
    m_button->setPicture(QPixmap());
    m_button->setPictureAlignment(CandyButtonWidget::PictureAbove);
    // A red caption makes every caption pixel differ from the caption-free face.
    m_button->setForeColor(QColor(255, 0, 0));
    m_button->resize(m_button->sizeHint());
    const QImage withCaption = m_button->faceImage();
    m_button->setText(QString());
    m_button->repaint();  // the caption reaches the face before the paint
    const QImage without = m_button->faceImage();
    ASSERT_EQ(withCaption.size(), without.size());
    QRect inked;
    // Builds the bounding rectangle of every pixel that differs between the two faces.
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (withCaption.pixel(x, y) != without.pixel(x, y)) inked |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_GE(inked.left(), 2);
    EXPECT_GE(inked.top(), 2);
    // For a face of width w, the right edge may be at most w - 3, leaving columns w - 2 and w - 1
    // untouched. The same holds for the bottom rows.
    EXPECT_LE(inked.right(), without.width() - 3);
    EXPECT_LE(inked.bottom(), without.height() - 3);
}

TEST_F(WidgetInteractionTest, ALayoutFollowsThePicture) {
    QWidget form;
    // The layout belongs to form, and addWidget reparents the button to form.
    auto* layout = new QHBoxLayout(&form);
    auto* inLayout = new CandyButtonWidget;
    inLayout->setText(QStringLiteral("Layout"));
    layout->addWidget(inLayout);
    form.resize(300, 200);  // room enough: only the button's geometry changes
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int before = inLayout->height();
    QPixmap picture(30, 60);
    picture.fill(Qt::blue);
    inLayout->setPicture(picture);
    layout->activate();  // does the pending work now; a layout not told of the change has none  //
                         // does the pending work now; a layout not told of the change has none
    EXPECT_EQ(inLayout->height(), inLayout->sizeHint().height());
    EXPECT_GT(inLayout->height(), before);
}

TEST_F(WidgetInteractionTest, AssistiveTechnologySeesAPushButton) {
    m_button->setToolTip(QStringLiteral("打开应用"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_button);
    // queryAccessibleInterface can return null, so the test stops there rather than dereferencing
    // it.
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    // The accessible name comes from the text, and the description from the tool tip.
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Go"));
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("打开应用"));
    m_button->setText(QStringLiteral("确定"));
    // The same interface pointer reports the new text, with no new query.
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("确定"));
}

}  // namespace
}  // namespace tovrin
