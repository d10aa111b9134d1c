#include "browser/engine/web_browser_view.h"

#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include "browser/engine/browser_page.h"
#include "browser/engine/browser_profile.h"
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
    : QWebEngineView(parent), page_(new BrowserPage(SharedProfile(), this)) {
    // Failed loads get this browser's own page (showErrorPage) instead of Chromium's.
    page_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    page_->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    setPage(page_);
    OwnsProfilePages(this);

    // New-window requests the user started go to their address here, in this window.
    connect(page_, &BrowserPage::newWindowRedirected, this, [this](const QUrl& url) { load(url); });
    connect(page_, &QWebEnginePage::loadingChanged, this, &WebBrowserView::showErrorPage);
    FollowFullScreenRequests(this);
    RecoverFromRendererEnds(page_);
    connect(page_, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                AskForPermission(page_, origin, feature);
            });
}

void WebBrowserView::Navigate(const QString& address) { load(QUrl::fromUserInput(address)); }

void WebBrowserView::followPageLink(const QString& address) {
    if (const auto url = FollowableLink(address)) load(*url);
}

void WebBrowserView::RunScript(const QString& script, std::function<void(const QVariant&)> done) {
    QPointer<WebBrowserView> self(this);
    page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                         [self, done = std::move(done)](const QVariant& result) {
                             if (self && done) done(result);
                         });
}

void WebBrowserView::showErrorPage(const QWebEngineLoadingInfo& info) {
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
    if (info.errorCode() == kNavigationAborted) return;
    if (info.url().scheme() == QLatin1String("data")) return;  // the error page itself
    const QString reason = info.errorString().isEmpty()
                               ? QStringLiteral("错误代码 %1").arg(info.errorCode())
                               : info.errorString();
    page_->setHtml(ErrorPageHtml(info.url(), reason));
}

}  // namespace browser
