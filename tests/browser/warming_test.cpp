// Warming with the real engine, off screen: the spare view made while warming starts a renderer
// process, is what the first window shows its page in, and is gone again when warming is let go.
// One process loads Chromium once: the cases run in order in this program of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QPointer>
#include <QTest>

#include "browser/browser_fixture.h"
#include "browser/engine_loader.h"
#include "browser/engine_warming.h"
#include "browser/loopback_server.h"

namespace browser_test {
namespace {

using browser::EngineWarming;
using browser::EngineWarmth;

constexpr int kWarmWaitMs = 60000;

// The hidden top-level view that warming made, or nullptr.
QWidget* spareView() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QWebEngineView") && !widget->isVisible()) return widget;
    }
    return nullptr;
}

QByteArray commandLine(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chromium's renderer processes among this process's descendants: the processes its zygote
// forked (they keep the zygote's command line).
int rendererCount() {
    QMultiHash<qint64, qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!isPid || !stat.open(QIODevice::ReadOnly)) continue;
        // After the command name in parentheses: state, then the parent's pid.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) children.insert(fields.at(1).toLongLong(), pid);
    }
    int count = 0;
    QList<qint64> waiting{QCoreApplication::applicationPid()};
    while (!waiting.isEmpty()) {
        const qint64 parent = waiting.takeLast();
        const bool zygote = commandLine(parent).contains("--type=zygote");
        for (const qint64 child : children.values(parent)) {
            if (zygote) ++count;
            waiting.append(child);
        }
    }
    return count;
}

class WarmingTest : public BrowserTest {};

TEST_F(WarmingTest, WarmingStartsARendererAndLettingGoEndsIt) {
    EngineWarming& warming = EngineWarming::instance();
    ASSERT_EQ(warming.warmth(), EngineWarmth::Cold);
    const int renderersBefore = rendererCount();
    warming.warm();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return warming.warmth() == EngineWarmth::Ready; }, kWarmWaitMs));
    EXPECT_TRUE(browser::engineModuleLoaded());
    QPointer<QWidget> spare = spareView();
    ASSERT_FALSE(spare.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rendererCount() > renderersBefore; }, kWarmWaitMs));

    warming.letGo();
    EXPECT_EQ(warming.warmth(), EngineWarmth::Cold);
    EXPECT_TRUE(spare.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rendererCount() == renderersBefore; }, kWarmWaitMs));
}

TEST_F(WarmingTest, TheFirstWindowShowsItsPageInTheWarmedView) {
    EngineWarming& warming = EngineWarming::instance();
    warming.warm();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return warming.warmth() == EngineWarmth::Ready; }, kWarmWaitMs));
    QPointer<QWidget> spare = spareView();
    ASSERT_FALSE(spare.isNull());

    browserWindow().show();
    EXPECT_EQ(browser::engineLoadsOnFirstUse(), 0);
    EXPECT_EQ(warming.warmth(), EngineWarmth::InUse);
    ASSERT_EQ(view(), spare.data());
    EXPECT_EQ(view()->parentWidget(), browserWindow().window());
    EXPECT_TRUE(view()->isVisible());

    LoopbackServer server;
    server.addPage(QStringLiteral("/warm.html"),
                   "<!DOCTYPE html><html><body><h1>warm</h1></body></html>");
    ASSERT_TRUE(navigateAndWait(server.url(QStringLiteral("/warm.html"))));
    EXPECT_EQ(eval(QStringLiteral("document.querySelector('h1').textContent")).toString(),
              QStringLiteral("warm"));
    // The warmed view's blank document is not in the page's history.
    EXPECT_EQ(eval(QStringLiteral("history.length")).toInt(), 1);
}

}  // namespace
}  // namespace browser_test
