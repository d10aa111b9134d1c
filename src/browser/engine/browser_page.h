#pragma once
// The page of WebBrowser1: keeps pages that ask for a new window inside this one.
#include <QWebEnginePage>

namespace browser {

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);

signals:
    // A new-window request was refused; carries the focused link's address if the page had
    // one that may be followed.
    void followLinkRequested(const QUrl& url);

protected:
    // Every new window is refused; the page's focused link is followed here instead.
    QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace browser
