#include "browser/browser_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <memory>
#include <optional>

namespace browser_test {

void BrowserTest::SetUp() { closeWindow(); }

void BrowserTest::TearDown() { closeWindow(); }

QWidget* BrowserTest::view() { return browserView() ? browserView()->widget() : nullptr; }

bool BrowserTest::navigateAndWait(const QUrl& url) {
    browserWindow().navigate(url.toString());
    return waitForPage(url.path());
}

bool BrowserTest::waitForPage(const QString& path) {
    return QTest::qWaitFor(
        [&] {
            if (!browserView() || browserView()->url().path() != path) return false;
            return eval(QStringLiteral("document.readyState")).toString() ==
                   QLatin1String("complete");
        },
        kLoadTimeoutMs);
}

QVariant BrowserTest::eval(const QString& script) {
    if (!browserView()) return QVariant();
    auto result = std::make_shared<std::optional<QVariant>>();
    browserView()->runScript(script, [result](const QVariant& value) { *result = value; });
    (void)QTest::qWaitFor([&] { return result->has_value() || !browserView(); }, 10000);
    return result->value_or(QVariant());
}

bool BrowserTest::waitForElementAt(const QPoint& at, const QString& id) {
    const QString script = QStringLiteral(
                               "(function () { var e = document.elementFromPoint(%1, %2);"
                               " return e ? e.id : ''; })()")
                               .arg(at.x())
                               .arg(at.y());
    return QTest::qWaitFor([&] { return eval(script).toString() == id; }, kLoadTimeoutMs);
}

void BrowserTest::clickAt(const QPoint& at) {
    QWidget* input = view() && view()->focusProxy() ? view()->focusProxy() : view();
    ASSERT_NE(input, nullptr);
    QTest::mouseMove(input, at);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, at);
}

void BrowserTest::closeWindow() {
    // Closed is gone for BrowserWindow at once; wait until Qt has deleted it too.
    QPointer<QWidget> window = browserWindow().window();
    if (window) window->close();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.isNull() && !browserWindow().window(); }, 10000));
}

int visibleWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow()) ++count;
    }
    return count;
}

}  // namespace browser_test
