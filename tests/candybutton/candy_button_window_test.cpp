// The candy button on its own child window, on the offscreen platform: what the form shows
// of it, where the mouse goes around its cut corners, keys, focus and the hover tracking of
// its window, all through Qt's own hit-testing.
#include "candybutton/candy_button_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "candybutton/candy_button_window_host.h"
#include "forms/form.h"
#include "forms/window_registry.h"

namespace candy {
namespace {

const QColor kFormBack(200, 0, 200);  // a colour no green face contains

MemoryPropertyBag greenButtonProperties(std::int32_t style, const QString& caption) {
    MemoryPropertyBag bag;
    const PropertyValue none;
    bag.write(QStringLiteral("Caption"), caption, none);
    bag.write(QStringLiteral("Style"), std::int32_t{style}, none);
    bag.write(QStringLiteral("ColorScheme"), storedNumber(ColorScheme::Green), none);
    bag.write(QStringLiteral("ColorButtonUp"), std::int32_t{0x00008000}, none);
    bag.write(QStringLiteral("ColorButtonHover"), std::int32_t{0x0000C000}, none);
    bag.write(QStringLiteral("ColorButtonDown"), std::int32_t{0x00005000}, none);
    bag.write(QStringLiteral("ColorBright"), std::int32_t{0x0080FF80}, none);
    return bag;
}

// The face a button with these properties paints at this size for `state`, drawn by a hidden
// button on the same container.
QImage referenceFace(const PropertyBag& bag, QSize size, ButtonState state,
                     QWidget* container = nullptr) {
    CandyButtonWindow reference(container, false);
    reference.hide();
    reference.readProperties(bag);
    reference.resize(size);
    reference.button().reshape();
    reference.button().redraw(state);
    return reference.faceImage().convertToFormat(QImage::Format_RGB32);
}

class CandyButtonWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FormDesign design;
        design.caption = QStringLiteral("candy");
        design.border = forms::BorderStyle::FixedToolWindow;
        design.clientWidth = 4500;  // 300 x 150 px
        design.clientHeight = 2250;
        design.backColor = kFormBack;
        m_form = std::make_unique<forms::Form>(design);
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(m_form.get(), &forms::Form::mouseDown,
                         [this](int, int, float, float) { m_log.push_back("form:MouseDown"); });
    }

    // A button at (left, top) pixels on the form, 89 x 33 unless told otherwise.
    CandyButtonWindow* addButton(const QString& name, const PropertyBag& bag, int left, int top,
                                 int tabIndex = 0, QSize size = QSize(89, 33)) {
        auto* button = new CandyButtonWindow(m_form.get());
        button->setObjectName(name);
        button->readProperties(bag);
        button->setBoundsTwips(left * 15, top * 15, size.width() * 15, size.height() * 15);
        button->setTabIndex(tabIndex);
        const std::string tag = name.toStdString() + ":";
        QObject::connect(button, &CandyButtonWindow::clicked,
                         [=, this] { m_log.push_back(tag + "Click"); });
        QObject::connect(button, &CandyButtonWindow::mouseDown,
                         [=, this](short& b, short& s, float& x, float& y) {
                             m_log.push_back(tag + "MouseDown(" + std::to_string(b) + "," +
                                             std::to_string(s) + "," + std::to_string(int(x)) +
                                             "," + std::to_string(int(y)) + ")");
                         });
        QObject::connect(
            button, &CandyButtonWindow::mouseUp,
            [=, this](short&, short&, float&, float&) { m_log.push_back(tag + "MouseUp"); });
        QObject::connect(button, &CandyButtonWindow::mouseEnter,
                         [=, this] { m_log.push_back(tag + "MouseEnter"); });
        QObject::connect(button, &CandyButtonWindow::mouseLeave,
                         [=, this] { m_log.push_back(tag + "MouseLeave"); });
        return button;
    }

    // Shows the form with the pointer resting on its background.
    void showForm() {
        m_form->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        QApplication::setActiveWindow(m_form.get());
        QCoreApplication::processEvents();
        // Two different places: a move to where the pointer already is changes nothing, and
        // the form must have seen the pointer before it can tell its controls about entering.
        moveTo(QPoint(5, 5));
        moveTo(QPoint(6, 5));
        m_log.clear();
    }

    // Pointer moves and presses go to the form's window, which finds the widget underneath.
    QPoint onForm(const CandyButtonWindow* button, QPoint inButton) const {
        return button->mapTo(m_form.get(), inButton);
    }
    void moveTo(QPoint onForm) {
        QTest::mouseMove(m_form->windowHandle(), onForm);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<forms::Form> m_form;
    std::vector<std::string> m_log;
};

using Log = std::vector<std::string>;

struct StyleCase {
    std::int32_t style;
    QSize size;
    bool cutCorners;
};

class CandyButtonWindowFaceTest : public CandyButtonWindowTest,
                                  public ::testing::WithParamInterface<StyleCase> {};

// Every pixel of the button's rectangle shows the face where the region holds it and the
// form behind it elsewhere.
TEST_P(CandyButtonWindowFaceTest, FormShowsTheFaceAtTheTopLeftCutByTheRegion) {
    const StyleCase c = GetParam();
    const MemoryPropertyBag bag = greenButtonProperties(c.style, QString::fromUtf8("邮箱"));
    CandyButtonWindow* button = addButton(QStringLiteral("CandyButton1"), bag, 40, 30, 0, c.size);
    button->setFocusPolicy(Qt::NoFocus);  // keep the normal look
    showForm();

    const QImage face = referenceFace(bag, c.size, StateNormal, m_form.get());
    ASSERT_EQ(button->faceImage().convertToFormat(QImage::Format_RGB32), face);
    ASSERT_EQ(button->windowRegion().has_value(), c.cutCorners);
    const QRegion region = button->windowRegion().value_or(QRegion(button->rect()));
    EXPECT_EQ(region.contains(QPoint(1, 1)), !c.cutCorners);

    const QImage shown = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int faceMismatches = 0;
    int backMismatches = 0;
    for (int y = 0; y < c.size.height(); ++y) {
        for (int x = 0; x < c.size.width(); ++x) {
            const QRgb onForm = shown.pixel(button->mapTo(m_form.get(), QPoint(x, y)));
            if (region.contains(QPoint(x, y))) {
                faceMismatches += onForm != face.pixel(x, y);
            } else {
                backMismatches += onForm != kFormBack.rgb();
            }
        }
    }
    EXPECT_EQ(faceMismatches, 0);
    EXPECT_EQ(backMismatches, 0);
    // The face is not the form's colour, so the comparisons above tell the two apart.
    EXPECT_NE(face.pixel(c.size.width() / 2, c.size.height() / 2), kFormBack.rgb());
}

INSTANTIATE_TEST_SUITE_P(Styles, CandyButtonWindowFaceTest,
                         ::testing::Values(StyleCase{2, QSize(89, 33), true},
                                           StyleCase{3, QSize(49, 73), true},
                                           StyleCase{6, QSize(121, 33), true},
                                           StyleCase{0, QSize(89, 33), false}),
                         [](const ::testing::TestParamInfo<StyleCase>& row) {
                             return "Style" + std::to_string(static_cast<int>(row.param.style)) +
                                    (row.param.cutCorners ? "CutCorners" : "SquareCorners");
                         });

TEST_F(CandyButtonWindowTest, PressesInTheCutCornersReachTheFormAndInsideTheButton) {
    CandyButtonWindow* button =
        addButton(QStringLiteral("CandyButton1"), greenButtonProperties(2, "A"), 40, 30);
    showForm();
    const struct {
        QPoint inButton;
        const char* expected;
    } cases[] = {
        {{1, 1}, "form:MouseDown"},
        {{87, 1}, "form:MouseDown"},
        {{1, 31}, "form:MouseDown"},
        {{87, 31}, "form:MouseDown"},
        {{44, 16}, "CandyButton1:MouseDown(1,0,44,16)"},
        {{20, 5}, "CandyButton1:MouseDown(1,0,20,5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inButton.x() << "," << c.inButton.y());
        m_log.clear();
        const QPoint at = onForm(button, c.inButton);
        QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {}, at);
        QTest::qWait(500);  // the next press is no double-click
        Log presses;        // who received the press
        std::copy_if(m_log.begin(), m_log.end(), std::back_inserter(presses),
                     [](const std::string& e) { return e.find("MouseDown") != std::string::npos; });
        EXPECT_EQ(presses, Log{c.expected});
    }
}

TEST_F(CandyButtonWindowTest, ClickOnTheButtonRaisesClickAfterMouseUp) {
    CandyButtonWindow* button =
        addButton(QStringLiteral("CandyButton1"), greenButtonProperties(2, "A"), 40, 30);
    showForm();
    const QPoint at = onForm(button, QPoint(44, 16));
    moveTo(at);
    m_log.clear();
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
    const Log expected{"CandyButton1:MouseDown(1,0,44,16)", "CandyButton1:MouseUp",
                       "CandyButton1:Click"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_log.size() >= expected.size(); }));
    EXPECT_EQ(m_log, expected);
    EXPECT_TRUE(button->hasFocus());  // a click takes the focus
}

TEST_F(CandyButtonWindowTest, EnterKeyPressesAndReleasesWithoutClick) {
    const MemoryPropertyBag bag = greenButtonProperties(2, "A");
    CandyButtonWindow* button = addButton(QStringLiteral("CandyButton1"), bag, 40, 30);
    showForm();
    button->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(button->hasFocus());

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        m_log.clear();
        QTest::keyPress(button, key);
        EXPECT_EQ(button->faceImage().convertToFormat(QImage::Format_RGB32),
                  referenceFace(bag, button->size(), StatePressed));
        QTest::keyRelease(button, key);
        EXPECT_EQ(button->faceImage().convertToFormat(QImage::Format_RGB32),
                  referenceFace(bag, button->size(), StateFocused));
        EXPECT_EQ(m_log, (Log{"CandyButton1:MouseDown(1,0,0,0)", "CandyButton1:MouseUp"}));
    }
    // The space bar does nothing.
    m_log.clear();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(CandyButtonWindowTest, TabVisitsTheButtonsByTabIndexAndFocusPaintsTheFocusLook) {
    const MemoryPropertyBag bag = greenButtonProperties(2, "A");
    CandyButtonWindow* second = addButton(QStringLiteral("Second"), bag, 10, 10, 1);
    addButton(QStringLiteral("Third"), bag, 110, 10, 2);
    CandyButtonWindow* first = addButton(QStringLiteral("First"), bag, 10, 60, 0);
    showForm();
    first->setFocus();
    QCoreApplication::processEvents();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"Second", "Third", "First"}));
    EXPECT_EQ(first->faceImage().convertToFormat(QImage::Format_RGB32),
              referenceFace(bag, first->size(), StateFocused));
    EXPECT_EQ(second->faceImage().convertToFormat(QImage::Format_RGB32),
              referenceFace(bag, second->size(), StateNormal));
}

// A reader names the button by what it shows, never by the instance name of the design.
TEST_F(CandyButtonWindowTest, AccessibleNameIsTheCaptionAndDescriptionTheToolTip) {
    CandyButtonWindow* button =
        addButton(QStringLiteral("CandyButton7"),
                  greenButtonProperties(2, QString::fromUtf8("音乐")), 40, 30);
    button->setToolTipText(QString::fromUtf8("听音乐"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8("音乐"));
    EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8("听音乐"));
    button->button().setCaption(QStringLiteral("Music"));
    button->setObjectName(QStringLiteral("CandyButton8"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Music"));
    EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8("听音乐"));
}

TEST_F(CandyButtonWindowTest, HostSuppliesPointerAmbientFontAndContainerBackColour) {
    MemoryPropertyBag bag;
    bag.write(QStringLiteral("DisplayHand"), true, PropertyValue());
    CandyButtonWindow* hand = addButton(QStringLiteral("Hand"), bag, 10, 10);
    EXPECT_EQ(hand->mousePointer(), forms::kPointerCustom);
    // Without a stored font the button takes the form's, Tahoma 9 while the form sets none.
    EXPECT_EQ(hand->buttonFont(), FontDesc());
    m_form->setFont(QFont(QStringLiteral("SimSun"), 12));
    CandyButtonWindow* arrow = addButton(QStringLiteral("Arrow"), MemoryPropertyBag(), 10, 60);
    EXPECT_EQ(arrow->mousePointer(), forms::kPointerArrow);
    EXPECT_EQ(arrow->buttonFont().name, QStringLiteral("SimSun"));
    EXPECT_EQ(arrow->buttonFont().points, 12.0);

    EXPECT_EQ(CandyButtonWindowHost(*arrow, true).parentBackColor(), rgb(200, 0, 200));
    forms::Form plainForm(forms::FormDesign{});
    plainForm.setAttribute(Qt::WA_DeleteOnClose, false);
    CandyButtonWindow onPlainForm(&plainForm);
    EXPECT_EQ(CandyButtonWindowHost(onPlainForm, true).parentBackColor(), kSystemButtonFace);
    QWidget notAForm;
    CandyButtonWindow onWidget(&notAForm);
    EXPECT_EQ(CandyButtonWindowHost(onWidget, true).parentBackColor(), std::nullopt);
}

TEST_F(CandyButtonWindowTest, PointerOverTheButtonPaintsHoverAndLeavingPaintsItBack) {
    const MemoryPropertyBag bag = greenButtonProperties(2, "A");
    CandyButtonWindow* left = addButton(QStringLiteral("Left"), bag, 40, 30);
    CandyButtonWindow* right = addButton(QStringLiteral("Right"), bag, 129, 30);  // touching
    left->setFocusPolicy(Qt::NoFocus);
    right->setFocusPolicy(Qt::NoFocus);
    showForm();
    const QImage normal = referenceFace(bag, left->size(), StateNormal);
    const QImage hover = referenceFace(bag, left->size(), StateHover);
    ASSERT_NE(normal, hover);
    auto face = [](const CandyButtonWindow* b) {
        return b->faceImage().convertToFormat(QImage::Format_RGB32);
    };

    moveTo(onForm(left, QPoint(44, 16)));
    EXPECT_TRUE(left->button().isHovering());
    EXPECT_EQ(face(left), hover);
    moveTo(onForm(left, QPoint(50, 20)));  // further moves inside: no second entry
    moveTo(onForm(left, QPoint(1, 1)));    // a cut corner is the form's
    EXPECT_TRUE(QTest::qWaitFor([&] { return !left->button().isHovering(); }, 2000));
    EXPECT_EQ(face(left), normal);

    moveTo(onForm(left, QPoint(80, 16)));
    moveTo(onForm(right, QPoint(8, 16)));  // straight into the neighbour
    EXPECT_TRUE(QTest::qWaitFor([&] { return !left->button().isHovering(); }, 2000));
    EXPECT_TRUE(right->button().isHovering());
    EXPECT_EQ(face(right), hover);
    EXPECT_EQ(face(left), normal);
    moveTo(QPoint(5, 140));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !right->button().isHovering(); }, 2000));

    EXPECT_EQ(m_log, (Log{"Left:MouseEnter", "Left:MouseLeave", "Left:MouseEnter",
                          "Left:MouseLeave", "Right:MouseEnter", "Right:MouseLeave"}));
}

// The mouse events hand their arguments on by reference: a mouseMove handler that moves the
// position out of the button makes a drag with the left button count as outside.
TEST_F(CandyButtonWindowTest, MouseMoveHandlerDecidesWhereThePointerIs) {
    const MemoryPropertyBag bag = greenButtonProperties(2, "A");
    CandyButtonWindow* button = addButton(QStringLiteral("B"), bag, 40, 30);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &CandyButtonWindow::mouseMove,
                     [](short&, short&, float& x, float&) { x = -5; });
    showForm();
    moveTo(onForm(button, QPoint(40, 16)));
    ASSERT_TRUE(button->button().isHovering());
    QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, onForm(button, QPoint(40, 16)));
    ASSERT_EQ(button->faceImage().convertToFormat(QImage::Format_RGB32),
              referenceFace(bag, button->size(), StatePressed));
    moveTo(onForm(button, QPoint(42, 16)));  // still inside, but the handler says otherwise
    EXPECT_FALSE(button->button().isHovering());
    EXPECT_EQ(button->faceImage().convertToFormat(QImage::Format_RGB32),
              referenceFace(bag, button->size(), StateNormal));
    QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {}, onForm(button, QPoint(42, 16)));
}

TEST(CandyButtonWindowDesignTime, NoHoverTrackingWhileAFormIsDesigned) {
    QWidget parent;
    parent.resize(200, 100);
    auto* button = new CandyButtonWindow(&parent, false);
    button->readProperties(greenButtonProperties(2, "A"));
    button->setGeometry(10, 10, 89, 33);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    EXPECT_FALSE(button->button().trackLeave());
    QTest::mouseMove(parent.windowHandle(), QPoint(50, 25));
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->underMouse());
    EXPECT_FALSE(button->button().isHovering());
}

// A destroyed button stops its interception while its window still exists, and one message
// then passes through the window, which is what takes the released hook out of the window's
// procedure and frees its record (a window destroyed first would keep the record forever).
TEST(CandyButtonWindowLifetime, AMessagePassesAfterTheInterceptionStops) {
    struct Watcher {
        forms::WndProc previous;
        std::vector<forms::UINT> messages;
        static forms::LRESULT proc(void* c, forms::HWND w, forms::UINT m, forms::WPARAM wp,
                                   forms::LPARAM lp) {
            auto* self = static_cast<Watcher*>(c);
            self->messages.push_back(m);
            return forms::callWindowProc(self->previous, w, m, wp, lp);
        }
    } watcher;
    auto* window = new CandyButtonWindow();
    const forms::HWND handle = window->handle();
    // Underneath the button's hook: sees what the hook passes on.
    watcher.previous = forms::setWindowProc(handle, forms::WndProc{&Watcher::proc, &watcher});
    window->readProperties(greenButtonProperties(2, "A"));
    ASSERT_TRUE(window->button().trackLeave());
    ASSERT_NE(forms::getWindowProc(handle), (forms::WndProc{&Watcher::proc, &watcher}));
    watcher.messages.clear();
    delete window;
    EXPECT_EQ(watcher.messages, std::vector<forms::UINT>{forms::WM_NULL});
    EXPECT_FALSE(forms::isWindow(handle));
}

}  // namespace
}  // namespace candy
