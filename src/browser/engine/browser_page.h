#pragma once
// The page of browserView: keeps pages that ask for a new window inside this one, and keeps
// its dialogs to this window.
#include <QWebEnginePage>

#include "browser/engine/page_dialogs.h"

class QWebEngineNewWindowRequest;

namespace browser {

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
  public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);

  signals:
    // The user asked for a new window (a new-window link, a button calling window.open) and
    // the address it names may be followed: the view goes there instead.
    void newWindowRedirected(const QUrl& url);

  protected:
    // No new window ever opens; newWindowRequested has already decided where to go.
    QWebEnginePage* createWindow(WebWindowType type) override;
    // The page's dialogs: modal to the browser window only, and stoppable (PageDialogs).
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* result) override;

  private:
    void redirectNewWindow(QWebEngineNewWindowRequest& request);
    QWidget* dialogParent() const;

    PageDialogs m_dialogs;
};

}  // namespace browser
