// QAbstractButton's contract, row by row: groups, autoExclusive, the keyboard, shortcuts,
// click(), animateClick(), autoRepeat, a drag out and a caption set through the base class.
// Each row runs on three candy buttons and, beside them, on three QPushButtons placed alike:
// both must give the row's signals in the row's order, and the candy button must show the
// row's face while held and after.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "widget_test_support.h"

namespace tovrin {
namespace {

using Style = CandyButtonWidget::ButtonStyle;

constexpr QPoint kCentre(44, 16);    // the middle of an 89 x 33 button
constexpr QPoint kOutside(150, 95);  // on the window, below every button

// Three buttons "A", "B" and "C" side by side in a window, either candy buttons or
// QPushButtons, and the log of what they and their group (when there is one) signal.
class Scene {
  public:
    Scene(bool candy, bool inDialog)
        : m_window(inDialog ? std::make_unique<QDialog>() : std::make_unique<QWidget>()) {
        m_window->resize(320, 120);
        for (const char* name : {"A", "B", "C"}) {
            QAbstractButton* button = nullptr;
            if (candy) {
                auto* candyButton = new CandyButtonWidget(m_window.get());
                // The raised face: its normal, focused, hover and pressed looks all differ.
                candyButton->setButtonStyle(Style::Raised);
                button = candyButton;
            } else {
                button = new QPushButton(m_window.get());
            }
            button->setObjectName(QString::fromLatin1(name));
            button->setText(QString::fromLatin1(name));
            button->setGeometry(10 + 100 * static_cast<int>(buttons.size()), 40, 89, 33);
            listen(button);
            buttons.push_back(button);
        }
    }
    bool show() {
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        return QTest::qWaitForWindowActive(m_window.get());
    }
    QAbstractButton& a() { return *buttons[0]; }
    QAbstractButton& b() { return *buttons[1]; }
    QWidget& window() { return *m_window; }
    // A group of A (id 1) and B (id 2), exclusive or not.
    QButtonGroup& group(bool exclusive) {
        m_group = new QButtonGroup(m_window.get());
        m_group->setExclusive(exclusive);
        m_group->addButton(&a(), 1);
        m_group->addButton(&b(), 2);
        QObject::connect(m_group, &QButtonGroup::idClicked, m_window.get(),
                         [this](int id) { log << QStringLiteral("group:idClicked(%1)").arg(id); });
        QObject::connect(m_group, &QButtonGroup::buttonClicked, m_window.get(),
                         [this](QAbstractButton* button) {
                             log << "group:buttonClicked(" + button->objectName() + ")";
                         });
        return *m_group;
    }

    std::vector<QAbstractButton*> buttons;
    QStringList log;

  private:
    void listen(QAbstractButton* button) {
        const QString name = button->objectName();
        const auto plain = [this, button, name](auto signal, const char* what) {
            QObject::connect(button, signal, m_window.get(),
                             [this, name, what] { log << name + ":" + what; });
        };
        plain(&QAbstractButton::pressed, "pressed");
        plain(&QAbstractButton::released, "released");
        QObject::connect(button, &QAbstractButton::clicked, m_window.get(), [this, name](bool on) {
            log << name + QStringLiteral(":clicked(%1)").arg(int(on));
        });
        QObject::connect(button, &QAbstractButton::toggled, m_window.get(), [this, name](bool on) {
            log << name + QStringLiteral(":toggled(%1)").arg(int(on));
        });
    }

    std::unique_ptr<QWidget> m_window;
    QButtonGroup* m_group = nullptr;
};

void makeCheckable(Scene& s, bool autoExclusive) {
    for (QAbstractButton* button : {&s.a(), &s.b()}) {
        button->setCheckable(true);
        button->setAutoExclusive(autoExclusive);
    }
    s.b().setChecked(true);
}

// The pointer comes over A from the window (a move to where it is already moves nothing) and
// presses it.
void pressA(Scene& s) {
    QTest::mouseMove(&s.window(), kOutside);
    QTest::mouseMove(&s.a(), kCentre);
    QTest::mousePress(&s.a(), Qt::LeftButton, Qt::NoModifier, kCentre);
}
void releaseA(Scene& s) { QTest::mouseRelease(&s.a(), Qt::LeftButton, Qt::NoModifier, kCentre); }

struct ContractRow {
    const char* name;
    bool inDialog;
    std::function<void(Scene&)> setUp;
    std::function<void(Scene&)> hold;  // leaves A held down, or does it all
    std::optional<candy::ButtonState> heldFace;
    std::function<void(Scene&)> finish;  // returns once A's last signal came
    QStringList log;
    candy::ButtonState finalFace;
    QString finalCaption = QStringLiteral("A");
    bool logStartsSo = false;  // a repeating row: the log begins with `log`
};

const QStringList kClickOfA{"A:pressed", "A:released", "A:clicked(0)"};

void nothing(Scene&) {}

std::vector<ContractRow> contractRows() {
    using candy::StateFocused;
    using candy::StateHover;
    using candy::StateNormal;
    using candy::StatePressed;
    const auto waitForClick = [](Scene& s) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.log.contains("A:clicked(0)"); }, 5000));
    };
    return {
        {"a mouse click in an exclusive group",
         false,
         [](Scene& s) {
             makeCheckable(s, false);
             s.group(true);
         },
         pressA,
         StatePressed,
         releaseA,
         {"A:pressed", "B:toggled(0)", "A:toggled(1)", "A:released", "A:clicked(1)",
          "group:idClicked(1)", "group:buttonClicked(A)"},
         StateHover},
        {"a mouse click in a group that is not exclusive",
         false,
         [](Scene& s) {
             makeCheckable(s, false);
             s.group(false);
         },
         pressA,
         StatePressed,
         releaseA,
         {"A:pressed", "A:toggled(1)", "A:released", "A:clicked(1)", "group:idClicked(1)",
          "group:buttonClicked(A)"},
         StateHover},
        {"autoExclusive buttons without a group",
         false,
         [](Scene& s) { makeCheckable(s, true); },
         pressA,
         StatePressed,
         releaseA,
         {"A:pressed", "B:toggled(0)", "A:toggled(1)", "A:released", "A:clicked(1)"},
         StateHover},
        {"the space bar presses and clicks", false, [](Scene& s) { s.a().setFocus(); },
         [](Scene& s) { QTest::keyPress(&s.a(), Qt::Key_Space); }, StatePressed,
         [](Scene& s) { QTest::keyRelease(&s.a(), Qt::Key_Space); }, kClickOfA, StateFocused},
        {"Escape lets a button held by the space bar go without a click",
         false,
         [](Scene& s) { s.a().setFocus(); },
         [](Scene& s) { QTest::keyPress(&s.a(), Qt::Key_Space); },
         StatePressed,
         [](Scene& s) {
             QTest::keyClick(&s.a(), Qt::Key_Escape);
             QTest::keyRelease(&s.a(), Qt::Key_Space);
         },
         {"A:pressed", "A:released"},
         StateFocused},
        {"Enter in a dialog clicks", true, [](Scene& s) { s.a().setFocus(); },
         [](Scene& s) { QTest::keyClick(&s.a(), Qt::Key_Return); }, std::nullopt, nothing,
         kClickOfA, StateFocused},
        {"Enter outside a dialog does nothing",
         false,
         [](Scene& s) { s.a().setFocus(); },
         [](Scene& s) { QTest::keyClick(&s.a(), Qt::Key_Return); },
         std::nullopt,
         nothing,
         {},
         StateFocused},
        {"the shortcut clicks with the pressed face shown for a moment", false,
         [](Scene& s) { s.a().setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K)); },
         [](Scene& s) { QTest::keyClick(&s.window(), Qt::Key_K, Qt::ControlModifier); },
         StatePressed, waitForClick, kClickOfA, StateFocused},
        {"animateClick shows the pressed face, then clicks", false, nothing,
         [](Scene& s) { s.a().animateClick(); }, StatePressed, waitForClick, kClickOfA,
         StateFocused},
        {"click() clicks at once and leaves the focus where it is", false,
         [](Scene& s) { s.b().setFocus(); }, [](Scene& s) { s.a().click(); }, std::nullopt, nothing,
         kClickOfA, StateNormal},
        {"autoRepeat clicks while held",
         false,
         [](Scene& s) {
             s.a().setAutoRepeat(true);
             s.a().setAutoRepeatDelay(30);
             s.a().setAutoRepeatInterval(20);
         },
         [](Scene& s) {
             pressA(s);
             EXPECT_TRUE(QTest::qWaitFor([&] { return s.log.count("A:clicked(0)") >= 2; }, 5000));
         },
         StatePressed,
         releaseA,
         {"A:pressed", "A:released", "A:clicked(0)", "A:pressed", "A:released", "A:clicked(0)",
          "A:pressed"},
         StateHover,
         QStringLiteral("A"),
         true},
        {"a press dragged off the button lets it go without a click",
         false,
         nothing,
         [](Scene& s) {
             pressA(s);
             QTest::mouseMove(&s.window(), kOutside);
         },
         StateFocused,
         [](Scene& s) {
             QTest::mouseRelease(&s.window(), Qt::LeftButton, Qt::NoModifier, kOutside);
         },
         {"A:pressed", "A:released"},
         StateFocused},
        {"a caption set through QAbstractButton",
         false,
         nothing,
         [](Scene& s) { static_cast<QAbstractButton&>(s.a()).setText(QStringLiteral("确定")); },
         std::nullopt,
         nothing,
         {},
         StateNormal,
         QStringLiteral("确定")},
    };
}

// The face a plain candy button paints for the look, with the widget's inputs.
QImage referenceFace(const CandyButtonWidget& widget, candy::ButtonState state,
                     const QString& caption) {
    testing::ReferenceButton ref(widget);
    ref.button.setCaption(caption);
    ref.button.setStyle(candy::ButtonStyle::Raised);
    ref.button.redraw(state);
    return ref.host.lastFace;
}

void expectLog(const ContractRow& row, const QStringList& log) {
    const QStringList compared = row.logStartsSo ? log.mid(0, row.log.size()) : log;
    EXPECT_EQ(compared.join(QStringLiteral(", ")).toStdString(),
              row.log.join(QStringLiteral(", ")).toStdString());
}

TEST(WidgetContract, EachRowSignalsAsOnAQPushButtonAndShowsItsFace) {
    for (const ContractRow& row : contractRows()) {
        SCOPED_TRACE(row.name);
        Scene qt(false, row.inDialog);
        ASSERT_TRUE(qt.show());
        row.setUp(qt);
        qt.log.clear();
        row.hold(qt);
        row.finish(qt);
        expectLog(row, qt.log);

        Scene candy(true, row.inDialog);
        ASSERT_TRUE(candy.show());
        row.setUp(candy);
        candy.log.clear();
        const auto& a = static_cast<const CandyButtonWidget&>(candy.a());
        row.hold(candy);
        if (row.heldFace) {
            EXPECT_EQ(a.faceImage(), referenceFace(a, *row.heldFace, QStringLiteral("A")));
        }
        row.finish(candy);
        expectLog(row, candy.log);
        const QImage finalFace = referenceFace(a, row.finalFace, row.finalCaption);
        EXPECT_TRUE(QTest::qWaitFor([&] { return a.faceImage() == finalFace; }, 5000));
    }
}

// setDown() from a program, with no input at all: the face follows at the next paint.
TEST(WidgetContract, SetDownFromAProgramShowsThePressedFace) {
    Scene candy(true, false);
    ASSERT_TRUE(candy.show());
    auto& a = static_cast<CandyButtonWidget&>(candy.a());
    candy.b().setFocus();  // A at rest shows the normal look
    a.setDown(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return a.faceImage() == referenceFace(a, candy::StatePressed, QStringLiteral("A")); },
        5000));
    a.setDown(false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return a.faceImage() == referenceFace(a, candy::StateNormal, QStringLiteral("A")); },
        5000));
    EXPECT_TRUE(candy.log.isEmpty());
}

// A disabled candy button, like a disabled QPushButton, neither clicks nor shows a press.
TEST(WidgetContract, ADisabledButtonTakesNoInput) {
    Scene candy(true, false);
    ASSERT_TRUE(candy.show());
    auto& a = static_cast<CandyButtonWidget&>(candy.a());
    a.setEnabled(false);
    const QImage before = a.faceImage();
    pressA(candy);
    EXPECT_EQ(a.faceImage(), before);
    releaseA(candy);
    a.setFocus();
    QTest::keyClick(&a, Qt::Key_Space);
    EXPECT_TRUE(candy.log.isEmpty());
}

}  // namespace
}  // namespace tovrin
