// What users expect of the embedded browser: permissions only with the user's consent, video in
// full screen, downloads saved where the user says.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "browser/browser_fixture.h"

namespace browser_test {
namespace {

// A box covering the top-left corner whose click runs `action`; the page's title reports back.
QByteArray clickPage(const QByteArray& action) {
    // The action is pasted as it is inside a double-quoted onclick attribute, so it must hold no
    // double quote. The box spans 200×100 from the page's corner, so a click at (50,30) always
    // lands on it.
    return "<!DOCTYPE html><html><body style='margin:0'>"
           "<div id='box' style='width:200px;height:100px;background:#dec' onclick=\"" +
           action + "\">go</div></body></html>";
}

// Each test starts with the window shown and its view present. The server, the navigation helpers
// and the click helpers come from BrowserTest.
class PageFeaturesTest : public BrowserTest {
  protected:
    void SetUp() override {
        BrowserTest::SetUp();
        browserWindow().show();
        ASSERT_NE(view(), nullptr);
    }
};

// One way the user answers the permission box, and the string the page's
// Notification.requestPermission promise should resolve to, which the page writes into its title.
struct PermissionCase {
    const char* name;
    QMessageBox::StandardButton answer;  // NoButton: the user just presses Enter
    const char* pageSees;
};

class PermissionTest : public PageFeaturesTest,
                       public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, SiteGetsOnlyWhatTheUserAllows) {
    m_server.addPage("/ask", clickPage("Notification.requestPermission().then("
                                       "function (r) { document.title = r; })"));
    ASSERT_TRUE(navigateAndWait(m_server.url("/ask")));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "box"));

    QString question;
    // A timer polls every 50 ms for the active modal message box and answers it. It starts before
    // the click, so a box that opens while clickAt is still running is not missed.
    QTimer answerer;
    answerer.setInterval(50);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The box's text is kept so the test can check that it names the asking site's host.
        question = box->text();
        // NoButton stands for pressing Enter on the box, and the EnterRefuses case expects
        // "denied": the box's default must be the refusal.
        if (GetParam().answer == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            box->button(GetParam().answer)->click();
        }
    });
    answerer.start();
    clickAt(at);

    // The page only sets its title when the promise resolves, so this wait ends on the expected
    // answer or fails after kLoadTimeoutMs.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.title").toString() == GetParam().pageSees; }, kLoadTimeoutMs))
        << eval("document.title").toString().toStdString();
    EXPECT_TRUE(question.contains("127.0.0.1")) << question.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PermissionTest,
    ::testing::Values(PermissionCase{"UserRefuses", QMessageBox::No, "denied"},
                      PermissionCase{"UserAgrees", QMessageBox::Yes, "granted"},
                      PermissionCase{"EnterRefuses", QMessageBox::NoButton, "denied"}),
    [](const ::testing::TestParamInfo<PermissionCase>& param_info) {
        return std::string(param_info.param.name);
    });

// Full screen is asked for from a click, because requestFullscreen needs a user gesture. The test
// checks that both the window and the document went full screen, then leaves from script and
// expects the window back in its Normal state.
TEST_F(PageFeaturesTest, FullScreenRequestTakesTheWindowAndGivesItBack) {
    m_server.addPage("/video", clickPage("document.documentElement.requestFullscreen()"));
    ASSERT_TRUE(navigateAndWait(m_server.url("/video")));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "box"));

    clickAt(at);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browserWindow().window()->isFullScreen(); }, kLoadTimeoutMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.fullscreenElement !== null").toBool(); }, kLoadTimeoutMs));

    // Leaving full screen needs no gesture, so a plain script call is enough here.
    eval("document.exitFullscreen()");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !browserWindow().window()->isFullScreen(); }, kLoadTimeoutMs));
    EXPECT_EQ(browserWindow().window()->windowState(), forms::WindowState::Normal);
}

// Escape ends a page's full screen, as in every browser, and the window gets its state back.
class EscapeFullScreenTest : public PageFeaturesTest,
                             public ::testing::WithParamInterface<forms::WindowState> {};

TEST_P(EscapeFullScreenTest, EscapeLeavesFullScreenToTheStateBefore) {
    m_server.addPage("/video", clickPage("document.documentElement.requestFullscreen()"));
    // The state to return to is set and confirmed before the page loads. The Maximized case then
    // shows that Escape restores the state from before, not a default.
    browserWindow().setWindowState(GetParam());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browserWindow().window()->windowState() == GetParam(); }));
    ASSERT_TRUE(navigateAndWait(m_server.url("/video")));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "box"));
    clickAt(at);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return browserWindow().window()->isFullScreen(); }, kLoadTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.fullscreenElement !== null").toBool(); }, kLoadTimeoutMs));

    // The key goes to the view's focus proxy when there is one, the child that takes the view's
    // key events; otherwise it goes to the view itself.
    QTest::keyClick(view()->focusProxy() ? view()->focusProxy() : view(), Qt::Key_Escape);

    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !browserWindow().window()->isFullScreen(); }, kLoadTimeoutMs));
    EXPECT_EQ(browserWindow().window()->windowState(), GetParam());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.fullscreenElement === null").toBool(); }, kLoadTimeoutMs));
}

INSTANTIATE_TEST_SUITE_P(States, EscapeFullScreenTest,
                         ::testing::Values(forms::WindowState::Normal,
                                           forms::WindowState::Maximized),
                         [](const ::testing::TestParamInfo<forms::WindowState>& param_info) {
                             return param_info.param == forms::WindowState::Normal
                                        ? std::string("Normal")
                                        : std::string("Maximized");
                         });

// Whether the user accepts the save dialog under a new name or cancels it.
struct DownloadCase {
    const char* name;
    bool userSaves;
};

class DownloadTest : public PageFeaturesTest, public ::testing::WithParamInterface<DownloadCase> {};

TEST_P(DownloadTest, FileGoesWhereTheUserSaysOrNowhere) {
    const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    const QString target = downloads.filePath("chosen.bin");
    // Both the name the user picks and the site's name are removed first, so a file left by an
    // earlier run cannot make the checks pass or fail.
    QFile::remove(target);
    QFile::remove(downloads.filePath("file.bin"));
    const QByteArray content = "tovrin download\n";
    // Served as an attachment named file.bin; that name is what the dialog is expected to suggest.
    m_server.addDownload("/file.bin", "file.bin", content);
    m_server.addPage("/get",
                     "<!DOCTYPE html><html><body>"
                     "<a id='get' href='/file.bin'>get</a></body></html>");
    ASSERT_TRUE(navigateAndWait(m_server.url("/get")));

    QString suggested;
    QTimer answerer;
    answerer.setInterval(50);
    // Once a file dialog is the active modal widget, this records its first selected file as the
    // suggested path. It then either types chosen.bin and accepts, or rejects.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        suggested = dialog->selectedFiles().value(0);
        if (GetParam().userSaves) {
            // The user types another name into the file name field and presses Save.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!name) return;
            name->setText("chosen.bin");
            static_cast<QDialog*>(dialog)->accept();
        } else {
            dialog->reject();
        }
    });
    answerer.start();
    eval("document.getElementById('get').click()");

    // suggested is only set once a dialog has appeared, so this wait also proves that the click
    // led to a save dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !suggested.isEmpty(); }, kLoadTimeoutMs));
    // The dialog starts in the Downloads folder with the site's name for the file.
    EXPECT_EQ(suggested.toStdString(), downloads.filePath("file.bin").toStdString());
    if (GetParam().userSaves) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QFile file(target);
                return file.open(QIODevice::ReadOnly) && file.readAll() == content;
            },
            kLoadTimeoutMs));
    } else {
        QTest::qWait(1000);  // a download that went ahead anyway would have shown by now
        EXPECT_FALSE(QFile::exists(target));
        // After a cancel, nothing may be written under the site's suggested name either.
        EXPECT_FALSE(QFile::exists(suggested)) << suggested.toStdString();
    }
    // The page stays.
    EXPECT_EQ(browserView()->url(), m_server.url("/get"));
}

INSTANTIATE_TEST_SUITE_P(Answers, DownloadTest,
                         ::testing::Values(DownloadCase{"UserSaves", true},
                                           DownloadCase{"UserCancels", false}),
                         [](const ::testing::TestParamInfo<DownloadCase>& param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace browser_test
