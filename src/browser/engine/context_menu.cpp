/*
 * Takes the engine's standard menu, removes its page-source and inspector actions and appends up
 * to two entries of its own. One hands the link under the pointer, or else the page, to the
 * desktop's browser. The other forgets the stored permissions of the page's site. Each action
 * captures its address by value when the menu is built, so later navigation does not change what
 * it acts on.
 */
#include "browser/engine/context_menu.h"

#include <QMenu>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineView>

#include "browser/engine/desktop_handover.h"
#include "browser/engine/engine_edge.h"
#include "browser/engine/permission_handler.h"
#include "browser/engine/permission_store.h"
#include "forms/desktop_opener.h"

namespace browser {
namespace {

// The link under the pointer, or else the page itself, when it is an address the desktop's
// browser may be handed.
QUrl addressToOpenElsewhere(QWebEngineView* view) {
    // There may be no request yet, and its link may be empty or not a web address.
    const QWebEngineContextMenuRequest* request = view->lastContextMenuRequest();
    if (request && forms::isWebAddress(request->linkUrl())) return request->linkUrl();
    return forms::isWebAddress(view->url()) ? view->url() : QUrl();
}

void addOwnEntries(QMenu* menu, QWebEngineView* view) {
    const QUrl elsewhere = addressToOpenElsewhere(view);
    const QUrl site = view->url();
    // With neither entry to add, no stray separator is left at the end of the menu.
    if (elsewhere.isEmpty() && !forms::isWebAddress(site)) return;
    menu->addSeparator();
    if (!elsewhere.isEmpty()) {
        QObject::connect(menu->addAction(QStringLiteral("在默认浏览器中打开")), &QAction::triggered,
                         menu, guardedEngineCallback("opening a page elsewhere", [elsewhere] {
                             openWithDesktop(elsewhere.toString(), "opening a page elsewhere");
                         }));
    }
    if (forms::isWebAddress(site)) {
        QObject::connect(menu->addAction(QStringLiteral("重置此网站的权限")), &QAction::triggered,
                         menu, guardedEngineCallback("resetting a site's permissions", [site] {
                             sitePermissions().forgetSite(site);
                         }));
    }
}

}  // namespace

void showPageContextMenu(QWebEngineView* view, const QPoint& globalPos) {
    QMenu* menu = view->createStandardContextMenu();
    // The menu is deleted once it closes, and the actions connected to it go with it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->removeAction(view->pageAction(QWebEnginePage::ViewSource));
    menu->removeAction(view->pageAction(QWebEnginePage::InspectElement));
    addOwnEntries(menu, view);
    // popup does not block; showPageContextMenu returns while the menu is still open.
    menu->popup(globalPos);
}

}  // namespace browser
