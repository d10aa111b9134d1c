#include "browser/engine/spare_view.h"

#include <QPointer>
#include <QUrl>

#include "browser/engine/web_browser_view.h"

namespace browser {
namespace {

QPointer<WebBrowserView>& spare() {
    static QPointer<WebBrowserView> view;
    return view;
}

}  // namespace

void startSpareView() {
    if (spare()) return;
    spare() = new WebBrowserView(nullptr);
    // A blank document of our own needs no network and no time; it makes Chromium start a
    // renderer process now. (Chromium leaves it out of the history of the first real page.)
    spare()->setHtml(QStringLiteral("<!DOCTYPE html><title></title>"));
}

WebBrowserView* takeSpareView(QWidget* parent) {
    WebBrowserView* view = spare().data();
    spare().clear();
    if (view) {
        view->setParent(parent);  // a child now; shown with its window
        view->show();
    }
    return view;
}

void dropSpareView() { delete spare().data(); }

}  // namespace browser
