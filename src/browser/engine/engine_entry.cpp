// The module's entry points, looked up by name: the factory when a browser window is built, the
// warming steps before that.
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "browser/engine/browser_profile.h"
#include "browser/engine/engine_edge.h"
#include "browser/engine/spare_view.h"
#include "browser/engine/web_browser_view.h"

extern "C" Q_DECL_EXPORT browser::BrowserView* tovrin_create_web_browser(
    QWidget* parent, forms::EscapeReport report) {
    if (report) browser::engineEscapeReport() = report;
    if (browser::WebBrowserView* spare = browser::takeSpareView(parent)) return spare;
    return new browser::WebBrowserView(parent);
}

extern "C" Q_DECL_EXPORT void tovrin_prepare_browser_profile() { browser::sharedProfile(); }

extern "C" Q_DECL_EXPORT void tovrin_start_spare_browser_view() { browser::startSpareView(); }

extern "C" Q_DECL_EXPORT void tovrin_drop_spare_browser_view() { browser::dropSpareView(); }

extern "C" Q_DECL_EXPORT void tovrin_draw_in_software() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
