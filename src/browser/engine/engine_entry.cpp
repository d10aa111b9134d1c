// The module's entry point, looked up by name when the browser window is first built.
#include "browser/engine/engine_edge.h"
#include "browser/engine/web_browser_view.h"

extern "C" Q_DECL_EXPORT browser::BrowserView* tovrin_create_web_browser(
    QWidget* parent, forms::EscapeReport report) {
    if (report) browser::engineEscapeReport() = report;
    return new browser::WebBrowserView(parent);
}
