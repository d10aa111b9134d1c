#pragma once
// The browser window itself: a form holding browserView, which always takes the window's outer
// size (so it reaches past the client area's right and bottom edges and is clipped there).
#include "browser/browser_view.h"
#include "browser/browser_window.h"
#include "forms/form.h"

namespace browser {

class BrowserWindow::Window : public forms::Form {
  public:
    Window();

    // browserView, or nullptr if the browser component could not be loaded.
    BrowserView* browserView() const { return m_browserView; }

  protected:
    bool event(QEvent* event) override;

  private:
    void onLoad();
    void onResize();
    // Runs the resize rule if the outer size changed behind the window's back (its frame).
    void followFrame();

    BrowserView* m_browserView = nullptr;  // owned by its widget, a child of this window
};

}  // namespace browser
