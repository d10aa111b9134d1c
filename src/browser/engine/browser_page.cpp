#include "browser/engine/browser_page.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "browser/engine/link_policy.h"

namespace browser {

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    // Pop-ups without a user gesture are stopped inside the renderer, before they cost the
    // launcher anything; the ones with a gesture still reach redirectNewWindow.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    connect(this, &QWebEnginePage::newWindowRequested, this, &BrowserPage::redirectNewWindow);
    // A stop the user chose for the page's dialogs lasts until another page is shown.
    connect(this, &QWebEnginePage::loadStarted, this, [this] { m_dialogs.reset(); });
}

void BrowserPage::redirectNewWindow(QWebEngineNewWindowRequest& request) {
    // The request is left unanswered (no openIn), so no new page is made for it.
    if (const auto url = newWindowDestination(request.requestedUrl(), request.isUserInitiated())) {
        emit newWindowRedirected(*url);
    }
}

QWebEnginePage* BrowserPage::createWindow(WebWindowType) { return nullptr; }

QWidget* BrowserPage::dialogParent() const {
    QWidget* view = QWebEngineView::forPage(this);
    return view ? view->window() : nullptr;
}

void BrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg) {
    m_dialogs.alert(dialogParent(), securityOrigin, msg);
}

bool BrowserPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) {
    return m_dialogs.confirm(dialogParent(), securityOrigin, msg);
}

bool BrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                   const QString& defaultValue, QString* result) {
    return m_dialogs.prompt(dialogParent(), securityOrigin, msg, defaultValue, result);
}

}  // namespace browser
