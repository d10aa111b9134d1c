/*
 * Counts a run of dialogs, each opening under a second after the previous one closed; the third in
 * a row offers to stop.
 */
#include "browser/engine/dialog_flood.h"

namespace browser {

bool DialogFlood::opening(qint64 nowMs) {
    const bool quick = m_lastClosedMs && nowMs - *m_lastClosedMs < kQuickGapMs;
    m_quickInARow = quick ? m_quickInARow + 1 : 1;
    return m_quickInARow >= kOfferAfter;
}

}  // namespace browser
