#include "browser/engine/browser_page.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "browser/engine/engine_edge.h"
#include "browser/engine/link_policy.h"

namespace browser {

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
    // Pop-ups without a user gesture are stopped inside the renderer, before they cost the
    // launcher anything; the ones with a gesture still reach redirectNewWindow.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    connect(
        this, &QWebEnginePage::newWindowRequested, this,
        guardedEngineCallback("a page's new window", [this](QWebEngineNewWindowRequest& request) {
            redirectNewWindow(request);
        }));
    // A stop the user chose for the page's dialogs lasts until another page is shown.
    connect(this, &QWebEnginePage::loadStarted, this,
            guardedEngineCallback("a page's start", [this] { m_dialogs.reset(); }));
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

// A dialog that fails counts as one the user cancelled.
void BrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg) {
    catchAtEngineEdge("a page's alert", [&] {
        m_dialogs.alert(dialogParent(), securityOrigin, msg);
        return true;
    });
}

bool BrowserPage::javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) {
    bool confirmed = false;
    catchAtEngineEdge("a page's confirmation", [&] {
        confirmed = m_dialogs.confirm(dialogParent(), securityOrigin, msg);
        return true;
    });
    return confirmed;
}

bool BrowserPage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                   const QString& defaultValue, QString* result) {
    bool answered = false;
    catchAtEngineEdge("a page's prompt", [&] {
        answered = m_dialogs.prompt(dialogParent(), securityOrigin, msg, defaultValue, result);
        return true;
    });
    return answered;
}

}  // namespace browser
