#include "forms/event_edge.h"

#include <string>

#include "forms/services.h"

namespace forms {

void logEscapedException(const char* where, const std::exception* error) {
    const std::string what = error ? error->what() : "an exception of unknown type";
    // The log itself must not throw out of here either.
    try {
        eventLog().error(std::string(where) + ": " + what);
    } catch (...) {
    }
}

}  // namespace forms
