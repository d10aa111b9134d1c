#include "browser/engine/dialog_flood.h"

namespace browser {

bool DialogFlood::opening(qint64 nowMs) {
    const bool quick = lastClosedMs_ && nowMs - *lastClosedMs_ < kQuickGapMs;
    quickInARow_ = quick ? quickInARow_ + 1 : 1;
    return quickInARow_ >= kOfferAfter;
}

}  // namespace browser
