#pragma once
// What the launch actions drive: the browser window and the About window. Interfaces, so
// that the browser engine is loaded only when a browser action first runs, and so that tests
// can stand in for both windows.
#include <QString>

namespace launcher {

class BrowserTarget {
  public:
    virtual ~BrowserTarget() = default;
    // Shows the window, building it first if it is not open; a shown window keeps its state.
    virtual void show() = 0;
    virtual void maximize() = 0;
    // Outer size in twips; each throws while the window is maximized or minimized.
    virtual void setOuterWidth(int twips) = 0;
    virtual void setOuterHeight(int twips) = 0;
    virtual void navigate(const QString& address) = 0;
};

class AboutTarget {
  public:
    virtual ~AboutTarget() = default;
    // Shows the About window, building it first if it is not open; never a second one.
    virtual void show() = 0;
};

}  // namespace launcher
