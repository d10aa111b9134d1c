/*
 * Keeps the mode query in one function-local static, null until set, which the find and set
 * functions read and replace.
 */
#include "subclass/dev_environment.h"

namespace subclass {
namespace {

ModeQuery& currentQuery() {
    static ModeQuery query = nullptr;
    return query;
}

}  // namespace

ModeQuery findDevEnvironmentModeQuery() { return currentQuery(); }

ModeQuery setDevEnvironmentModeQuery(ModeQuery query) {
    const ModeQuery previous = currentQuery();
    currentQuery() = query;
    return previous;
}

}  // namespace subclass
