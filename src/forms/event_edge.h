#pragma once
// Qt's event loop cannot carry an exception: one that leaves an event handler ends the program.
// Our windows run each event's work through catchAtEventEdge, which writes the failure to the
// application's event log and lets the program go on; the event counts as handled.
#include <exception>

namespace forms {

// Writes "<where>: <what>" to the event log (`error` is null for a non-standard exception).
void logEscapedException(const char* where, const std::exception* error);

template <typename Handler>
bool catchAtEventEdge(const char* where, Handler&& handler) {
    try {
        return handler();
    } catch (const std::exception& error) {
        logEscapedException(where, &error);
    } catch (...) {
        logEscapedException(where, nullptr);
    }
    return true;
}

}  // namespace forms
