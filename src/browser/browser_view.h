#pragma once
// The embedded browser component browserView as the browser window sees it. Its implementation
// lives in a separately loaded module, so that Qt WebEngine stays out of the process until the
// browser window is first shown; this header therefore names no WebEngine type.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace browser {

class BrowserView {
  public:
    virtual ~BrowserView() = default;

    // The component's widget (a QWebEngineView; its loadFinished(bool) signal can be connected
    // by name). The widget owns this object: deleting the widget deletes both.
    virtual QWidget* widget() = 0;
    // Goes to an address typed or stored by the application; returns at once.
    virtual void navigate(const QString& address) = 0;
    // Goes to an address that a page handed over; only http and https are followed.
    virtual void followPageLink(const QString& address) = 0;
    // The address of the page shown.
    virtual QUrl url() const = 0;
    // Runs a script in the page's own script world; `done` gets its result (asynchronously).
    virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
};

// The module's single entry point: creates browserView as a child of `parent`.
using CreateBrowserViewFunction = BrowserView* (*)(QWidget* parent);
inline constexpr char kCreateBrowserViewSymbol[] = "tovrin_create_web_browser";

}  // namespace browser
