// Memory over time of the browser window, measured the way the launcher uses it: resident
// memory of this process and its Qt WebEngine processes together after the first open and
// close of the window and after 30 more, and the same for 30 page loads in one open window.
// RSS is the figure; PSS is printed beside it, but it moves with every other process on the
// machine that maps the same libraries (other Chromium programs), so it is only a hint. Also counts
// the renderer processes left once the window is closed. Run by bench/browser_memory.sh; prints one
// line per figure.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTest>
#include <cstdio>

#include "browser/browser_view.h"
#include "browser/browser_window.h"
#include "browser/loopback_server.h"

namespace {

constexpr int kRounds = 30;
// The most the memory may grow over the rounds, as a share of the first round's.
constexpr double kGrowthGoal = 1.10;
constexpr int kTimeoutMs = 60000;

struct Usage {
    qint64 rssKb = 0;
    qint64 pssKb = 0;
    int processes = 0;
    int renderers = 0;
};

qint64 fieldKb(const QByteArray& text, const QByteArray& name) {
    const qsizetype at = text.indexOf("\n" + name);
    if (at < 0) return 0;
    return text.mid(at + name.size() + 1).trimmed().split(' ').value(0).toLongLong();
}

// This process and every process below it.
Usage measure() {
    QHash<qint64, qint64> parentOf;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid) continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ")".
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        parentOf.insert(pid, rest.value(1).toLongLong());
    }
    Usage usage;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        qint64 up = it.key();
        while (up > 1 && up != ::getpid()) up = parentOf.value(up, 0);
        if (up != ::getpid()) continue;
        const QString dir = QStringLiteral("/proc/%1/").arg(it.key());
        QFile status(dir + "status");
        QFile rollup(dir + "smaps_rollup");
        QFile cmdline(dir + "cmdline");
        if (!status.open(QIODevice::ReadOnly)) continue;
        usage.rssKb += fieldKb("\n" + status.readAll(), "VmRSS:");
        if (rollup.open(QIODevice::ReadOnly))
            usage.pssKb += fieldKb("\n" + rollup.readAll(), "Pss:");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("--type=renderer")) {
            ++usage.renderers;
        }
        ++usage.processes;
    }
    return usage;
}

// Lets the engine finish what a load or a close started before a figure is taken.
Usage settled() {
    QTest::qWait(1500);
    return measure();
}

bool loadAndWait(browser::BrowserWindow& form, const QUrl& url) {
    browser::BrowserView* browserView = form.browserView();
    if (!browserView) return false;
    browserView->navigate(url.toString());
    return QTest::qWaitFor(
        [&] {
            if (browserView->url() != url) return false;
            bool done = false;
            bool answered = false;
            browserView->runScript("document.readyState === 'complete'", [&](const QVariant& v) {
                done = v.toBool();
                answered = true;
            });
            (void)QTest::qWaitFor([&] { return answered; }, 5000);
            return done;
        },
        kTimeoutMs);
}

bool openLoadClose(browser::BrowserWindow& form, const QUrl& url) {
    form.show();
    if (!loadAndWait(form, url)) return false;
    form.window()->close();
    return QTest::qWaitFor([&] { return form.window() == nullptr; }, kTimeoutMs);
}

void report(const char* what, const Usage& first, const Usage& after) {
    std::printf(
        "%s: first %.1f MiB RSS / %.1f MiB PSS (%d processes), after %d more "
        "%.1f MiB RSS / %.1f MiB PSS (%d processes), ratio RSS %.3f PSS %.3f\n",
        what, first.rssKb / 1024.0, first.pssKb / 1024.0, first.processes, kRounds,
        after.rssKb / 1024.0, after.pssKb / 1024.0, after.processes,
        static_cast<double>(after.rssKb) / first.rssKb,
        static_cast<double>(after.pssKb) / first.pssKb);
    // Lines for the goals table of bench/run.sh: what the later rounds hold beyond the first.
    std::printf("goal | %s: resident memory, after / first | %.2f | %.2f\n", what,
                static_cast<double>(after.rssKb) / first.rssKb, kGrowthGoal);
}

QByteArray pageHtml() {
    QByteArray html =
        "<!DOCTYPE html><html><body><h1>memory</h1><canvas id='c' width='400' "
        "height='300'></canvas><script>var g = document.getElementById('c')"
        ".getContext('2d'); for (var i = 0; i < 200; ++i) { g.fillStyle = "
        "'hsl(' + i + ',80%,50%)'; g.fillRect(i, i, 100, 50); }</script>";
    for (int i = 0; i < 200; ++i) html += "<p>段落 " + QByteArray::number(i) + " lorem ipsum</p>";
    return html + "</body></html>";
}

}  // namespace

int main(int argc, char** argv) {
    browser::prepareEnvironment();
    QApplication app(argc, argv);
    browser_test::LoopbackServer server;
    server.addPage("/page", pageHtml());
    browser::BrowserWindow& form = browser::BrowserWindow::instance();
    auto page = [&](int i) {
        QUrl url = server.url("/page");
        url.setQuery(QStringLiteral("n=%1").arg(i));
        return url;
    };

    if (!openLoadClose(form, page(0))) return 1;
    const Usage firstClose = settled();
    for (int i = 1; i <= kRounds; ++i) {
        if (!openLoadClose(form, page(i))) return 1;
    }
    const Usage afterCloses = settled();
    report("open, load, close", firstClose, afterCloses);
    std::printf("renderer processes with the window closed: %d after the first, %d after %d more\n",
                firstClose.renderers, afterCloses.renderers, kRounds);

    form.show();
    if (!loadAndWait(form, page(100))) return 1;
    const Usage firstLoad = settled();
    for (int i = 1; i <= kRounds; ++i) {
        if (!loadAndWait(form, page(100 + i))) return 1;
    }
    const Usage afterLoads = settled();
    report("page loads in one window", firstLoad, afterLoads);
    std::fflush(stdout);
    // The window is closed as a user closes it, and Qt deletes it later: wait for that, so that
    // it goes before the application object does.
    const QPointer<QWidget> closed = form.window();
    closed->close();
    return QTest::qWaitFor([&] { return closed.isNull(); }, kTimeoutMs) ? 0 : 1;
}
