// The main and About windows as a screen reader reads them through Qt's accessibility
// interfaces, built from the shipped designs on the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QSet>

#include "launcher/about_window.h"
#include "launcher/design_file.h"
#include "launcher/fake_windows.h"
#include "launcher/launch_executor.h"
#include "launcher/main_window.h"
#include "launcher/opening_animation.h"

namespace launcher {
namespace {

// The result may be nullptr; the tests check it with ASSERT_NE before use.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The first interface under `root` (depth first) with this role and name.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                     const QString& name) {
    // The node itself is checked first, so root can be the match. Children are searched in index
    // order, and the first match wins.
    if (root->role() == role && root->text(QAccessible::Name) == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), role, name)) {
            return found;
        }
    }
    return nullptr;
}

// The main window is built from form1.json with a callback into the executor, so a press reaches
// the fake browser or the real About window.
class LauncherAccessibleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Being static, the design is loaded once and reused by every test in the process.
        static const MainWindowDesign kDesign =
            loadMainWindowDesign(resourceDirectory() + "/form1.json");
        m_form =
            new MainWindow(kDesign, [this](const LaunchAction& action) { m_executor.run(action); });
        m_form->open();
        // The opening animation is driven to its end, and pending events are processed, before any
        // accessibility query.
        testing::finishOpeningAnimation(m_form);
        QCoreApplication::processEvents();
    }
    // QPointer becomes null if the window was already destroyed, and deleting nullptr does
    // nothing, so the window is never deleted twice.
    void TearDown() override { delete m_form.data(); }

    testing::FakeBrowser m_browser;
    AboutWindow m_about{loadAboutWindowDesign(resourceDirectory() + "/form3.json")};
    LaunchExecutor m_executor{m_browser, m_about};
    QPointer<MainWindow> m_form;
};

TEST_F(LauncherAccessibleTest, MainWindowReadsAsItsTitleWithTwentyThreeNamedButtonsAndThePicture) {
    QAccessibleInterface* window = accessible(m_form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8("Tovrin综合应用  测试版"));

    QSet<QString> names;
    int buttons = 0;
    // Only direct children of the window are counted as buttons.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() != QAccessible::Button) continue;
        ++buttons;
        auto* button = qobject_cast<LauncherButton*>(child->object());
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(child->text(QAccessible::Name), button->caption());
        EXPECT_EQ(child->text(QAccessible::Description), button->toolTipText());
        // The accessible name must be the caption, not the object name.
        EXPECT_FALSE(child->text(QAccessible::Name).startsWith(QLatin1String("CandyButton")));
        EXPECT_TRUE(child->state().focusable);
        names.insert(child->text(QAccessible::Name));
    }
    EXPECT_EQ(buttons, 23);
    // 23 distinct names for 23 buttons means no two buttons share a caption.
    EXPECT_EQ(names.size(), 23);  // every button has a name of its own

    QAccessibleInterface* mail =
        findAccessible(window, QAccessible::Button, QString::fromUtf8("163邮箱"));
    ASSERT_NE(mail, nullptr);
    // For this button the description is expected to equal its caption.
    EXPECT_EQ(mail->text(QAccessible::Description), QString::fromUtf8("163邮箱"));

    QAccessibleInterface* banner = accessible(m_form->mailBanner());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->role(), QAccessible::Graphic);
    EXPECT_EQ(banner->text(QAccessible::Name), QString::fromUtf8("Tovrin邮箱：tovrin@example.com"));
    EXPECT_TRUE(banner->text(QAccessible::Description).isEmpty());  // said once, as the name
    // The banner must be a direct child of the window's accessible tree.
    EXPECT_GE(window->indexOfChild(banner), 0);
}

TEST_F(LauncherAccessibleTest, PressingAboutOpensTheAboutWindowWhoseTextsAreReadable) {
    QAccessibleInterface* aboutButton =
        findAccessible(accessible(m_form), QAccessible::Button, QString::fromUtf8("关于"));
    ASSERT_NE(aboutButton, nullptr);
    // The button is pressed through its accessible action rather than a mouse event. processEvents
    // lets queued work run before the checks.
    aboutButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    ASSERT_NE(m_about.window(), nullptr);
    EXPECT_TRUE(m_about.window()->isVisible());
    // The browser staying NotOpen shows that only the About row ran.
    EXPECT_EQ(m_browser.state, testing::BrowserState::NotOpen);  // no other action ran

    QAccessibleInterface* window = accessible(m_about.window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString::fromUtf8("关于"));
    QAccessibleInterface* frame =
        findAccessible(window, QAccessible::Grouping, QString::fromUtf8("关于"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->object()->objectName(), QStringLiteral("Frame1"));
    QAccessibleInterface* title =
        findAccessible(frame, QAccessible::StaticText, QString::fromUtf8("Tovrin综合应用程序"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->object()->objectName(), QStringLiteral("Label3"));

    QAccessibleInterface* notice = nullptr;
    // Label4 is found by object name among the frame's direct children, since its text isn't fixed
    // here. If more than one matches, the last one wins.
    for (int i = 0; i < frame->childCount(); ++i) {
        if (frame->child(i)->object()->objectName() == QLatin1String("Label4")) {
            notice = frame->child(i);
        }
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::StaticText);
    // The static_cast assumes Label4's object is a forms::Label.
    EXPECT_EQ(notice->text(QAccessible::Name),
              static_cast<forms::Label*>(notice->object())->caption());
    EXPECT_FALSE(notice->text(QAccessible::Name).isEmpty());

    // A second press leaves one About window.
    aboutButton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    // Counts visible top-level widgets named Form3 after the second press. Expecting one means the
    // About window is reused rather than duplicated.
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form3") && w->isVisible()) ++open;
    }
    EXPECT_EQ(open, 1);
}

}  // namespace
}  // namespace launcher
