// Pages that misbehave: dialog storms, and a renderer process that dies under the page.
#include <signal.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "browser/browser_fixture.h"

namespace browser_test {
namespace {

// Loads 200 alerts in a row, then asks one question; the title says how it went.
const QByteArray kAlertStormPage =
    "<!DOCTYPE html><html><body><script>"
    "for (var i = 0; i < 200; ++i) alert('storm ' + i);"
    "document.title = 'done ' + confirm('still there?');"
    "</script></body></html>";

// Counts its own loads in the tab's session storage, which outlives a renderer.
const QByteArray kCountingPage =
    "<!DOCTYPE html><html><body><script>"
    "sessionStorage.loads = (+sessionStorage.loads || 0) + 1;"
    "document.title = 'load ' + sessionStorage.loads;"
    "</script></body></html>";

class HostilePageTest : public BrowserTest {
  protected:
    void SetUp() override {
        BrowserTest::SetUp();
        browserWindow().show();
        ASSERT_NE(view(), nullptr);
    }

    QObject* page() {
        for (QObject* child : view()->children()) {
            if (child->inherits("QWebEnginePage")) return child;
        }
        return nullptr;
    }
    qint64 rendererPid() { return page() ? page()->property("renderProcessPid").toLongLong() : 0; }
    QString title() { return eval("document.title").toString(); }
};

TEST_F(HostilePageTest, AlertStormCanBeStoppedAndLeavesOtherWindowsUsable) {
    m_server.addPage("/storm", kAlertStormPage);
    // Stands in for the launcher's main window, beside the browser window.
    QWidget mainWindow;
    auto* button = new QPushButton("163邮箱", &mainWindow);
    mainWindow.setGeometry(600, 100, 200, 80);
    mainWindow.show();
    int buttonClicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++buttonClicks; });

    int dialogs = 0;
    int windowModal = 0;
    int offers = 0;
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        ++dialogs;
        if (dialog->windowModality() == Qt::WindowModal &&
            dialog->parentWidget() == browserWindow().window()) {
            ++windowModal;
        }
        // While the page's dialog waits, the other window's button answers a click.
        if (dialogs == 1) QTest::mouseClick(button, Qt::LeftButton);
        if (auto* stop = dialog->findChild<QCheckBox*>("stopDialogs")) {
            ++offers;
            stop->setChecked(true);
        }
        dialog->accept();
    });
    answerer.start();

    ASSERT_TRUE(navigateAndWait(m_server.url("/storm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return title().startsWith("done"); }, kLoadTimeoutMs))
        << title().toStdString();
    answerer.stop();

    // Two quick alerts, the third offers the stop and is the last one shown; the question
    // after it is answered "no" without asking.
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(windowModal, dialogs);
    EXPECT_EQ(title(), "done false");
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(visibleWindowCount(), 2);
}

TEST_F(HostilePageTest, DeadRendererReloadsOnceThenExplainsWithAReloadLink) {
    m_server.addPage("/count", kCountingPage);
    const QUrl address = m_server.url("/count");
    ASSERT_TRUE(navigateAndWait(address));
    ASSERT_EQ(title(), "load 1");

    const qint64 first = rendererPid();
    ASSERT_GT(first, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    // Reloaded by itself in a new renderer.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rendererPid() > 0 && rendererPid() != first && title() == "load 2"; },
        kLoadTimeoutMs))
        << title().toStdString();

    const qint64 second = rendererPid();
    ASSERT_EQ(::kill(static_cast<pid_t>(second), SIGKILL), 0);
    // Dead again soon after: no third load, a page that says so instead.
    const QString reloadLink =
        "(function () { var a = document.getElementById('reload'); return a ? a.href : ''; })()";
    ASSERT_TRUE(QTest::qWaitFor([&] { return eval(reloadLink).toString() == address.toString(); },
                                kLoadTimeoutMs))
        << eval("document.body ? document.body.innerText : ''").toString().toStdString();
    EXPECT_TRUE(eval("document.getElementById('reason').textContent").toString().contains("终止"));
    EXPECT_EQ(visibleWindowCount(), 1);

    // The link brings the page back.
    eval("document.getElementById('reload').click()");
    EXPECT_TRUE(QTest::qWaitFor([&] { return title() == "load 3"; }, kLoadTimeoutMs))
        << title().toStdString();
}

}  // namespace
}  // namespace browser_test
