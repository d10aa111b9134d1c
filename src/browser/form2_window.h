#pragma once
// The browser window itself: a form holding WebBrowser1, which always takes the window's outer
// size (so it reaches past the client area's right and bottom edges and is clipped there).
#include "browser/form2.h"
#include "browser/web_browser.h"
#include "forms/form.h"

namespace browser {

class Form2::Window : public forms::Form {
public:
    Window();

    // WebBrowser1, or nullptr if the browser component could not be loaded.
    WebBrowser* webBrowser() const { return webBrowser_; }

protected:
    bool event(QEvent* event) override;

private:
    void onLoad();
    void onResize();
    // Runs the resize rule if the outer size changed behind the window's back (its frame).
    void followFrame();

    WebBrowser* webBrowser_ = nullptr;  // owned by its widget, a child of this window
};

}  // namespace browser
