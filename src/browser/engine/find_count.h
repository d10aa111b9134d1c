#pragma once
// What the find bar shows of a search: the match it is on and how many there are.
#include <QString>

namespace browser {

// "3/7" for the third of seven matches; "0/0" when nothing matches; empty before any search.
QString findCountText(int activeMatch, int matches, bool searched);

}  // namespace browser
