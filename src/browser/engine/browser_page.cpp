#include "browser/engine/browser_page.h"

#include <QPointer>
#include <QWebEngineScript>

namespace browser {
namespace {

// document.activeElement.href, or null when the document, the element or its href is missing.
// Runs in the application's script world so page scripts cannot redefine what it reads.
const char kFocusedLinkScript[] =
    "(function () {"
    "  try {"
    "    var element = document.activeElement;"
    "    return element && typeof element.href === 'string' ? element.href : null;"
    "  } catch (e) { return null; }"
    "})()";

}  // namespace

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

QWebEnginePage* BrowserPage::createWindow(WebWindowType) {
    QPointer<BrowserPage> self(this);
    runJavaScript(QString::fromLatin1(kFocusedLinkScript), QWebEngineScript::ApplicationWorld,
                  [self](const QVariant& href) {
                      if (self && href.typeId() == QMetaType::QString) {
                          emit self->focusedLinkFound(href.toString());
                      }
                  });
    return nullptr;  // the new window never opens
}

}  // namespace browser
