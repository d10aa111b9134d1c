#pragma once
// The page of WebBrowser1: keeps pages that ask for a new window inside this one.
#include <QWebEnginePage>

namespace browser {

class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);

signals:
    // A new-window request was refused while a link had the focus: its href, as the page
    // gave it (whether to follow it is the view's decision).
    void focusedLinkFound(const QString& href);

protected:
    // Every new window is refused; the page's focused link is looked up instead.
    QWebEnginePage* createWindow(WebWindowType type) override;
};

}  // namespace browser
