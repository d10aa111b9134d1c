/*
 * Attaches a RecoveryState to each page as its child, and the state turns each
 * renderProcessTerminated signal into the policy's response. The state remembers when it last
 * reloaded after an abnormal end. From that elapsed time the policy chooses between another reload
 * and the crash page; showing the crash page clears the clock, so the next end reloads again. Both
 * actions are queued through a zero-delay timer on the page.
 */
#include "browser/engine/renderer_recovery.h"

#include <QElapsedTimer>
#include <QTimer>

#include "browser/engine/engine_edge.h"
#include "browser/engine/renderer_end_policy.h"

namespace browser {
namespace {

// The reason sentence at the start of the crash page: kills and crashes each have their own
// wording, and any other status shares the default.
QString endReason(QWebEnginePage::RenderProcessTerminationStatus status) {
    switch (status) {
        case QWebEnginePage::KilledTerminationStatus:
            return QStringLiteral("显示网页的进程被终止了");
        case QWebEnginePage::CrashedTerminationStatus:
            return QStringLiteral("显示网页的进程崩溃了");
        default:
            return QStringLiteral("显示网页的进程异常退出了");
    }
}

// Per page: when it was last reloaded after its renderer ended.
class RecoveryState : public QObject {
  public:
    explicit RecoveryState(QWebEnginePage* page) : QObject(page), m_page(page) {}

    void rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status) {
        // An invalid timer means either no automatic reload yet or a crash page shown since; both
        // reach the policy as nullopt.
        const std::optional<qint64> since =
            m_sinceReload.isValid() ? std::optional<qint64>(m_sinceReload.elapsed()) : std::nullopt;
        const bool normal = status == QWebEnginePage::NormalTerminationStatus;
        switch (respondToRendererEnd(normal, since)) {
            case RendererEndResponse::Nothing:
                return;
            case RendererEndResponse::Reload:
                // The clock starts at the decision, before the queued reload runs.
                m_sinceReload.start();
                QTimer::singleShot(
                    0, m_page, [page = m_page] { page->triggerAction(QWebEnginePage::Reload); });
                return;
            case RendererEndResponse::ShowCrashPage: {
                // Invalidated so that an end after the crash page counts as a first end again and
                // reloads.
                m_sinceReload.invalidate();
                // The address is read before setHtml replaces the page's content, and the HTML is
                // captured by value for the queued call.
                const QString html = rendererCrashPageHtml(m_page->url(), status);
                QTimer::singleShot(0, m_page, [page = m_page, html] { page->setHtml(html); });
                return;
            }
        }
    }

  private:
    QWebEnginePage* m_page;
    QElapsedTimer m_sinceReload;
};

}  // namespace

QString rendererCrashPageHtml(const QUrl& address,
                              QWebEnginePage::RenderProcessTerminationStatus status) {
    // The link target is fully encoded and HTML-escaped, so quotes or angle brackets in the
    // address cannot break out of the href attribute; the visible text uses the escaped display
    // form.
    const QString where = address.toString(QUrl::FullyEncoded).toHtmlEscaped();
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>网页已停止</title>"
               "</head><body style=\"font-family: sans-serif; margin: 2em\">"
               "<h1 style=\"font-size: 1.3em\">网页已停止</h1>"
               "<p id=\"reason\">%1，自动重新加载之后又停止了。</p>"
               "<p>地址：<span id=\"address\">%2</span></p>"
               "<p><a id=\"reload\" href=\"%3\">重新加载</a></p></body></html>")
        .arg(endReason(status), address.toDisplayString().toHtmlEscaped(), where);
}

void recoverFromRendererEnds(QWebEnginePage* page) {
    // The state is parented to the page, so it and its connection end with the page; each call
    // adds another state and another connection.
    auto* state = new RecoveryState(page);
    QObject::connect(
        page, &QWebEnginePage::renderProcessTerminated, state,
        guardedEngineCallback("a page's renderer end",
                              [state](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                                  state->rendererEnded(status);
                              }));
}

}  // namespace browser
