#pragma once
// The browser window's keys and Ctrl+wheel. Keys pressed in the page go to the engine's own
// widget (the view's focus proxy) before anything else of the window sees them, so they are
// caught there, before the engine has them; a key the window does not use goes on to the page.
#include <QObject>

class QKeyEvent;
class QWebEngineView;
class QWheelEvent;

namespace browser {

class FindBar;
class PageZoom;
class PagePrinter;
class ZoomStore;

class BrowserKeyRouter : public QObject {
    Q_OBJECT
  public:
    BrowserKeyRouter(QWebEngineView* view, PageZoom& zoom, FindBar& findBar, PagePrinter& printer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watchEngineWidget();
    bool handleKey(const QKeyEvent& key);
    bool handleWheel(const QWheelEvent& wheel);

    QWebEngineView* m_view;
    PageZoom& m_zoom;
    FindBar& m_findBar;
    PagePrinter& m_printer;
    bool m_loading = false;
};

// The zoom levels of the shared browser profile, in its folder; read on first use.
ZoomStore& profileZoomStore();

// Gives `view` the browser's keys, zoom, find bar and printing.
void addBrowserKeys(QWebEngineView* view);

}  // namespace browser
