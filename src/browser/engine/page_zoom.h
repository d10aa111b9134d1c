#pragma once
// The zoom of a view's page: stepped by the keys and the wheel, kept per site in the profile's
// zoom store and put back whenever a page of that site loads, and shown for a moment over the
// page ("125%") while the window's caption stays as it is.
#include <QObject>
#include <QPointer>

class QLabel;
class QTimer;
class QWebEngineView;

namespace browser {

class ZoomStore;

class PageZoom : public QObject {
    Q_OBJECT
  public:
    PageZoom(QWebEngineView* view, ZoomStore& store);

    void zoomIn();
    void zoomOut();
    void reset();
    // A turn of the wheel with Ctrl held, in eighths of a degree.
    void turn(int delta);

    // The level overlay, while it is shown (tests).
    QLabel* overlay() const { return m_overlay; }

  private:
    void change(double level);
    void applyStoredLevel();
    void showLevel(double level);

    QWebEngineView* m_view;
    ZoomStore& m_store;
    QLabel* m_overlay;
    QTimer* m_hide;
    int m_pendingWheel = 0;
};

}  // namespace browser
