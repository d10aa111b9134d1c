#pragma once
// Keeps the browser window's page alive when its renderer process dies (see
// renderer_end_policy.h for what happens when).
#include <QUrl>
#include <QWebEnginePage>

namespace browser {

// The page shown after a second end soon after the first: what happened, and a "重新加载" link
// to `address`.
QString rendererCrashPageHtml(const QUrl& address,
                              QWebEnginePage::RenderProcessTerminationStatus status);

// Watches `page` and answers each end of its renderer. Both answers are deferred to the event
// loop: the page must not be reloaded or replaced inside the signal that reports the end.
void recoverFromRendererEnds(QWebEnginePage* page);

}  // namespace browser
