/*
 * A normal end needs nothing; an abnormal end reloads unless the last automatic reload was less
 * than kRendererCrashWindowMs ago.
 */
#include "browser/engine/renderer_end_policy.h"

namespace browser {

RendererEndResponse respondToRendererEnd(bool normalEnd, std::optional<qint64> sinceAutoReloadMs) {
    if (normalEnd) return RendererEndResponse::Nothing;
    // Example: an end 12000 ms after the reload is under 30000, so the crash page is shown; at
    // 30000 or more, or with no reload yet, the page reloads.
    if (sinceAutoReloadMs && *sinceAutoReloadMs < kRendererCrashWindowMs) {
        return RendererEndResponse::ShowCrashPage;
    }
    return RendererEndResponse::Reload;
}

}  // namespace browser
