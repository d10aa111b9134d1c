#pragma once
// The page's context menu: the engine's own entries, less those that open windows this browser
// does not keep (the page's source, the inspector), plus "在默认浏览器中打开" and
// "重置此网站的权限".
class QPoint;
class QWebEngineView;

namespace browser {

// Opens the menu for the view's last context menu request at `globalPos` and returns at once;
// the menu deletes itself when it closes.
void showPageContextMenu(QWebEngineView* view, const QPoint& globalPos);

}  // namespace browser
