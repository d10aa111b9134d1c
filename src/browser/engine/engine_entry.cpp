// The module's entry point, looked up by name when the browser window is first built.
#include "browser/engine/web_browser_view.h"

extern "C" Q_DECL_EXPORT browser::BrowserView* tovrin_create_web_browser(QWidget* parent) {
    return new browser::WebBrowserView(parent);
}
