#pragma once
// browserView on Qt WebEngine: the view, its page on the shared profile and the page's handlers.
#include <QWebEngineView>

#include "browser/browser_view.h"

class QWebEngineLoadingInfo;

namespace browser {

class BrowserPage;

class WebBrowserView : public QWebEngineView, public BrowserView {
    Q_OBJECT
  public:
    explicit WebBrowserView(QWidget* parent);

    QWidget* widget() override { return this; }
    void navigate(const QString& address) override;
    void followPageLink(const QString& address) override;
    QUrl url() const override { return QWebEngineView::url(); }
    void runScript(const QString& script, std::function<void(const QVariant&)> done) override;

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void showErrorPage(const QWebEngineLoadingInfo& info);

    BrowserPage* m_page;
};

}  // namespace browser
