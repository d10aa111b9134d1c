#pragma once
// The browser window itself: a form holding browserView, which always takes the window's outer
// size (so it reaches past the client area's right and bottom edges and is clipped there).
#include <QPointer>

#include "browser/browser_view.h"
#include "browser/browser_window.h"
#include "forms/form.h"

namespace browser {

class BrowserWindow::Window : public forms::Form {
  public:
    Window();

    // browserView, or nullptr if the browser component could not be loaded or is gone.
    BrowserView* browserView() const { return m_view ? m_browserView : nullptr; }

  protected:
    bool event(QEvent* event) override;

  private:
    void onLoad();
    void onResize();
    // Runs the resize rule if the outer size changed behind the window's back (its frame).
    void followFrame();

    BrowserView* m_browserView = nullptr;  // owned by m_view
    // The component's widget, a child of this window. A guard rather than a slot on the widget's
    // destroyed(): the window deletes its children after its own destructor ran, when no slot may
    // write to it any more.
    QPointer<QWidget> m_view;
};

}  // namespace browser
