/*
 * Builds each browser view around a BrowserPage on the shared profile and wires the page's
 * signals: redirected new windows load in this view, failed loads get this browser's error page,
 * renderer ends are recovered, and permission requests go to askForPermission. Each signal handler
 * and the script callback go through guardedEngineCallback, named by what they handle, and the
 * context menu goes through catchAtEngineEdge. The BrowserView methods turn text addresses into
 * loads.
 */
#include "browser/engine/web_browser_view.h"

#include <QContextMenuEvent>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include "browser/engine/browser_key_router.h"
#include "browser/engine/browser_page.h"
#include "browser/engine/browser_profile.h"
#include "browser/engine/context_menu.h"
#include "browser/engine/engine_edge.h"
#include "browser/engine/error_page.h"
#include "browser/engine/full_screen_handler.h"
#include "browser/engine/link_policy.h"
#include "browser/engine/permission_handler.h"
#include "browser/engine/renderer_recovery.h"

namespace browser {
namespace {

// Chromium's code for a navigation that was stopped or replaced by another one: not a failure
// the user needs to hear about.
constexpr int kNavigationAborted = -3;

}  // namespace

WebBrowserView::WebBrowserView(QWidget* parent)
    : QWebEngineView(parent), m_page(new BrowserPage(sharedProfile(), this)) {
    // Failed loads get this browser's own page (showErrorPage) instead of Chromium's.
    m_page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // Only enables full screen; the page's requests to enter or leave it are answered by
    // followFullScreenRequests below.
    m_page->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // m_page stays typed as BrowserPage so that its newWindowRedirected signal can be connected
    // below.
    setPage(m_page);
    ownsProfilePages(this);

    // New-window requests the user started go to their address here, in this window.
    connect(
        m_page, &BrowserPage::newWindowRedirected, this,
        guardedEngineCallback("a new window's address", [this](const QUrl& url) { load(url); }));
    // Every loadingChanged reaches showErrorPage, which ignores every status except failure.
    connect(m_page, &QWebEnginePage::loadingChanged, this,
            guardedEngineCallback("a page's loading", [this](const QWebEngineLoadingInfo& info) {
                showErrorPage(info);
            }));
    followFullScreenRequests(this);
    addBrowserKeys(this);
    // Recovery is attached to the page itself, not to this view.
    recoverFromRendererEnds(m_page);
    connect(m_page, &QWebEnginePage::featurePermissionRequested, this,
            guardedEngineCallback("a page's permission request",
                                  [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                                      // The page that raised the request, m_page, is passed on
                                      // together with the origin and the feature.
                                      askForPermission(m_page, origin, feature);
                                  }));
}

// fromUserInput turns typed text such as "example.org" into a full URL, adding a scheme where none
// is given.
void WebBrowserView::navigate(const QString& address) { load(QUrl::fromUserInput(address)); }

void WebBrowserView::followPageLink(const QString& address) {
    // followableLink decides which addresses may be followed; for one it rejects, nothing is
    // loaded.
    if (const auto url = followableLink(address)) load(*url);
}

void WebBrowserView::runScript(const QString& script, std::function<void(const QVariant&)> done) {
    // The result arrives later, from the event loop. If this view has been destroyed by then, the
    // guarded pointer is null and done is not called; an empty done is skipped too.
    QPointer<WebBrowserView> self(this);
    // ApplicationWorld keeps the script's globals apart from those of the page's own scripts.
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          guardedEngineCallback("a script's result", [self, done = std::move(done)](
                                                                         const QVariant& result) {
                              if (self && done) done(result);
                          }));
}

void WebBrowserView::contextMenuEvent(QContextMenuEvent* event) {
    // The base class's default menu is never shown; this browser's own menu opens at the event's
    // screen position.
    catchAtEngineEdge("a page's context menu", [&] {
        showPageContextMenu(this, event->globalPos());
        return true;
    });
}

void WebBrowserView::showErrorPage(const QWebEngineLoadingInfo& info) {
    // Starting and succeeded loads return here; only failures go on.
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
    // A stopped or superseded navigation, code -3, shows nothing.
    if (info.errorCode() == kNavigationAborted) return;
    // Without this check, a failed load of the error page would bring up another error page, again
    // and again.
    if (info.url().scheme() == QLatin1String("data")) return;  // the error page itself
    // When Chromium gives no text, the code alone is shown, e.g. code -105 fills -105 into the
    // message.
    const QString reason = info.errorString().isEmpty()
                               ? QStringLiteral("错误代码 %1").arg(info.errorCode())
                               : info.errorString();
    // Replaces the failed content in the same page with the error page, built from the failed
    // address and the reason.
    m_page->setHtml(errorPageHtml(info.url(), reason));
}

}  // namespace browser
