/*
 * Formats the find bar's position among the matches as "active/total".
 */
#include "browser/engine/find_count.h"

#include <algorithm>

namespace browser {

QString findCountText(int activeMatch, int matches, bool searched) {
    if (!searched) return {};
    if (matches <= 0) return QStringLiteral("0/0");
    // The active match is held within 1..matches: 0 of 7 shows "1/7", 9 of 7 shows "7/7".
    return QStringLiteral("%1/%2").arg(std::clamp(activeMatch, 1, matches)).arg(matches);
}

}  // namespace browser
