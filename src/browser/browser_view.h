#pragma once
// The embedded browser component browserView as the browser window sees it. Its implementation
// lives in a separately loaded module, so that Qt WebEngine stays out of the process until the
// browser window is first shown; this header therefore names no WebEngine type.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "forms/event_edge.h"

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

// The module's single entry point: creates browserView as a child of `parent`. A failure in the
// module's Qt callbacks goes to `report`, the program's forms::logEscapedException.
using CreateBrowserViewFunction = BrowserView* (*)(QWidget* parent, forms::EscapeReport report);
inline constexpr char kCreateBrowserViewSymbol[] = "tovrin_create_web_browser";

// The module's optional warming entries, each one short step on the UI thread, so that the first
// window finds the engine ready: the profile (which starts Chromium), then a spare view whose
// page starts a renderer process; the next CreateBrowserViewFunction call adopts the spare view.
// Dropping the spare view ends its renderer. A module without them is simply not warmed.
using EngineStepFunction = void (*)();
inline constexpr char kPrepareProfileSymbol[] = "tovrin_prepare_browser_profile";
inline constexpr char kStartSpareViewSymbol[] = "tovrin_start_spare_browser_view";
inline constexpr char kDropSpareViewSymbol[] = "tovrin_drop_spare_browser_view";
// Has Qt Quick draw the views in software; before the first profile or view.
inline constexpr char kDrawInSoftwareSymbol[] = "tovrin_draw_in_software";

}  // namespace browser
