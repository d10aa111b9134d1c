#pragma once
// What the browser window does when the process that renders its page ends: a crash or a kill
// reloads the page once; a second one soon after shows a page that says what happened instead
// of reloading again and again. A renderer that ends normally needs nothing.
#include <QtGlobal>
#include <optional>

namespace browser {

enum class RendererEndResponse { Nothing, Reload, ShowCrashPage };

// A second end within this time of the automatic reload is not reloaded again.
inline constexpr qint64 kRendererCrashWindowMs = 30000;

// `sinceAutoReloadMs`: how long ago the page was last reloaded after an end, if it was.
RendererEndResponse respondToRendererEnd(bool normalEnd, std::optional<qint64> sinceAutoReloadMs);

}  // namespace browser
