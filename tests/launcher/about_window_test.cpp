// The About window built from the shipped design, on the offscreen platform.
#include "launcher/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>

#include "forms/controls.h"
#include "launcher/design_file.h"
#include "launcher/opening_animation.h"

namespace launcher {
namespace {

// Loads the About design from the resource folder, so each test builds its own AboutWindow from a
// fresh design.
AboutWindowDesign shippedDesign() {
    return loadAboutWindowDesign(resourceDirectory() + "/form3.json");
}

// Counts the visible top-level windows whose object name is Form3.
int openAboutWindows() {
    // Windows queued with deleteLater are destroyed first, so a window that was unloaded but not
    // yet deleted is no longer among the top-level widgets being counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form3") && w->isVisible()) ++count;
    }
    return count;
}

TEST(AboutWindowTest, ShowingTwiceLeavesOneWindow) {
    AboutWindow about(shippedDesign());
    about.show();
    // A QPointer turns null if the form is deleted, so the comparison below also catches a second
    // show that destroys the first window and builds another in its place.
    QPointer<forms::Form> first = about.window();
    about.show();
    EXPECT_EQ(about.window(), first.data());
    EXPECT_EQ(openAboutWindows(), 1);
}

TEST(AboutWindowTest, IsBuiltAgainCentredAfterClosing) {
    AboutWindow about(shippedDesign());
    about.show();
    // The opening animation is ended first, so the window has its settled geometry before it is
    // moved by hand.
    testing::finishOpeningAnimation(about.window());
    about.window()->move(10, 10);
    // After unload the AboutWindow holds no window, and the next show must build a new one rather
    // than reuse the position (10, 10).
    about.window()->unload();
    EXPECT_EQ(openAboutWindows(), 0);
    EXPECT_EQ(about.window(), nullptr);

    about.show();
    ASSERT_NE(about.window(), nullptr);
    EXPECT_EQ(openAboutWindows(), 1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A Manhattan distance of at most two allows about one pixel per axis of rounding when an odd
    // size is halved for centring.
    EXPECT_LE((about.window()->geometry().center() - screen.center()).manhattanLength(), 2);
}

TEST(AboutWindowTest, ContentsKeepTheirPlacesWhenTheWindowGrows) {
    AboutWindow about(shippedDesign());
    about.show();
    forms::Form* window = about.window();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("关于"));
    // 335 × 183 pixels is the design's 5025 × 2745 twip client area at 15 twips a pixel.
    EXPECT_EQ(window->size(), QSize(335, 183));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));  // no taskbar button

    const struct {
        const char* name;
        QRect pixels;  // in the parent's coordinates
    } places[] = {
        {"Frame1", QRect(8, 0, 321, 177)},
        {"Image1", QRect(16, 88, 292, 75)},
        {"Label3", QRect(24, 24, 185, 17)},
        {"Label4", QRect(120, 56, 185, 17)},
    };
    // Each child's geometry is in its parent's coordinates, so a child that stretched or moved
    // with the window fails here.
    const auto check = [&] {
        for (const auto& place : places) {
            SCOPED_TRACE(place.name);
            const QWidget* w = window->findChild<QWidget*>(QLatin1String(place.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), place.pixels);
        }
    };
    check();
    window->resize(600, 400);
    // Lets any layout work queued by the resize run before the second check.
    QCoreApplication::processEvents();
    check();
}

TEST(AboutWindowTest, LabelTextsFitOnOneLine) {
    AboutWindow about(shippedDesign());
    about.show();
    for (const char* name : {"Label3", "Label4"}) {
        const auto* label = about.window()->findChild<forms::Label*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->caption()), label->width()) << name;
        // Two pixels of slack allow the font's line height to exceed the label's height slightly.
        EXPECT_LE(metrics.height(), label->height() + 2) << name;
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pointSize(), 12);
    }
}

}  // namespace
}  // namespace launcher
