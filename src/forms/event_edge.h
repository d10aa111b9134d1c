#pragma once
// Qt's event loop cannot carry an exception: one that leaves an event handler ends the program.
// Our windows run each event's work through catchAtEventEdge, which writes the failure to the
// application's event log and lets the program go on; the event counts as handled.
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace forms {

// Writes "<where>: <what>" to the event log (`error` is null for a non-standard exception).
void logEscapedException(const char* where, const std::exception* error);

// Where the guard reports a failure. Code loaded into the program separately, which has no copy
// of this layer, is handed the program's logEscapedException and reports there.
using EscapeReport = void (*)(const char* where, const std::exception* error);

template <typename Handler>
bool catchAtEventEdge(const char* where, Handler&& handler,
                      EscapeReport report = &logEscapedException) {
    try {
        return handler();
    } catch (const std::exception& error) {
        report(where, &error);
    } catch (...) {
        report(where, nullptr);
    }
    return true;
}

// The same guard for a Qt callback that runs program code (a connected lambda, a timer):
// `callback` wrapped so that a failure is reported and the event loop goes on. The wrapper takes
// what the signal hands over, as far as `callback` takes it.
template <typename Callback>
auto guardedCallback(const char* where, Callback callback,
                     EscapeReport report = &logEscapedException) {
    return [ where, callback = std::move(callback), report ]<typename... Arguments>(
        Arguments && ... arguments) mutable requires std::is_invocable_v<Callback&, Arguments...> {
        catchAtEventEdge(
            where,
            [&] {
                std::invoke(callback, std::forward<Arguments>(arguments)...);
                return true;
            },
            report);
    };
}

}  // namespace forms
