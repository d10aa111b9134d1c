#pragma once
// The event-edge guard of the engine module. The module is loaded into the program and carries
// no copy of the forms layer: its entry point is handed the program's report of escaped
// exceptions, and the module's Qt callbacks pass the forms layer's guard with that report, so a
// failure is logged where the program logs its own and the event loop goes on.
#include <QString>
#include <QtGlobal>
#include <exception>
#include <stdexcept>
#include <utility>

#include "forms/event_edge.h"

namespace browser {

// Until the entry point has handed over the program's report: Qt's warning output.
inline void warnEscapedException(const char* where, const std::exception* error) {
    qWarning("%s: %s", where, error ? error->what() : "an exception of unknown type");
}

// The report the module's guards use; the entry point sets it.
inline forms::EscapeReport& engineEscapeReport() {
    static forms::EscapeReport report = &warnEscapedException;
    return report;
}

// Reports through the module's report as it is when the failure comes: a callback connected
// while warming, before the entry point handed over the program's report, logs where the
// program does all the same.
inline void reportEscapedException(const char* where, const std::exception* error) {
    engineEscapeReport()(where, error);
}

// forms::guardedCallback with the module's report.
template <typename Callback>
auto guardedEngineCallback(const char* where, Callback callback) {
    return forms::guardedCallback(where, std::move(callback), &reportEscapedException);
}

// forms::catchAtEventEdge with the module's report, for what Qt calls through a virtual.
template <typename Handler>
bool catchAtEngineEdge(const char* where, Handler&& handler) {
    return forms::catchAtEventEdge(where, std::forward<Handler>(handler), &reportEscapedException);
}

// Writes "<where>: <text>" to the program's event log, as a failure caught at the edge is: the
// module has no other way to the log.
inline void logEngineEvent(const char* where, const QString& text) {
    const std::runtime_error event(text.toStdString());
    reportEscapedException(where, &event);
}

}  // namespace browser
