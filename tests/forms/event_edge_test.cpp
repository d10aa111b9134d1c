// Qt callbacks that run program code pass the same guard as event handlers: a failure is
// logged, the event loop goes on, and the callback gets what the signal hands over.
#include "forms/event_edge.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/log_recorder.h"
#include "forms/services.h"

namespace forms {
namespace {

using tovrin_test::LogRecorder;

// Two guarded callbacks on one signal run in connection order; a throw in either is logged under
// its own name and goes no further than that callback.
TEST(GuardedCallback, FailuresOfAConnectedCallbackAreLoggedAndStopThere) {
    LogRecorder log;
    QObject sender;
    std::vector<QString> received;
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guardedCallback("naming", [&received](const QString& name) {
                         received.push_back(name);
                         if (name.isEmpty()) throw std::logic_error("nothing to name");
                     }));
    // Takes no arguments, so the guard also wraps callables that ignore the signal's argument;
    // throwing an int has no message and is logged as of unknown type.
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guardedCallback("ignoring", [] { throw 7; }));
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("ab")));
    EXPECT_NO_THROW(sender.setObjectName(QString()));
    // The empty name is kept even though that call threw, because the push comes before the throw.
    EXPECT_EQ(received, (std::vector<QString>{QStringLiteral("ab"), QString()}));
    // First renaming: "naming" succeeds and only "ignoring" fails; second renaming: both fail, in
    // connection order.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ignoring: an exception of unknown type",
                                                   "naming: nothing to name",
                                                   "ignoring: an exception of unknown type"}));
}

TEST(GuardedCallback, ATimerCallbackFailsWithoutEndingTheLoop) {
    LogRecorder log;
    bool after = false;
    // Both zero-delay timers fire in the order they were queued, so the second runs only if the
    // loop survived the first one's throw.
    QTimer::singleShot(0, guardedCallback("timer", [] { throw std::runtime_error("late"); }));
    QTimer::singleShot(0, [&after] { after = true; });
    // Waits up to 5 s for the second timer; a timeout means the loop stopped after the failure.
    ASSERT_TRUE(QTest::qWaitFor([&after] { return after; }, 5000));
    EXPECT_EQ(log.lines, std::vector<std::string>{"timer: late"});
}

// Code loaded separately (the browser engine module) passes the guard with the report it was
// handed instead of this layer's own.
std::vector<std::string>& handedReports() {
    // One list for the whole test program; each test that reads it clears it first.
    static std::vector<std::string> reports;
    return reports;
}
// A null error stands for a throw that was no std::exception, recorded as "unknown".
void recordHandedReport(const char* where, const std::exception* error) {
    handedReports().push_back(std::string(where) + ": " + (error ? error->what() : "unknown"));
}

TEST(GuardedCallback, AHandedReportGetsTheFailuresInsteadOfTheLog) {
    LogRecorder log;
    // Drops entries left by an earlier run of this test.
    handedReports().clear();
    QObject sender;
    QObject::connect(
        &sender, &QObject::objectNameChanged, &sender,
        guardedCallback(
            "module", [](const QString& name) { throw std::runtime_error(name.toStdString()); },
            &recordHandedReport));
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guardedCallback(
                         "module", [] { throw 7; }, &recordHandedReport));
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("ab")));
    // The std::exception gives its message ("ab", the new name); the int throw arrives with a null
    // error and is recorded as unknown.
    EXPECT_EQ(handedReports(), (std::vector<std::string>{"module: ab", "module: unknown"}));
    // With a report handed in, nothing goes to the log at all.
    EXPECT_TRUE(log.lines.empty());
    // The callable threw, yet the test expects catchAtEventEdge to return true, and the failure to
    // reach the handed report.
    EXPECT_TRUE(catchAtEventEdge(
        "edge", []() -> bool { throw std::logic_error("late"); }, &recordHandedReport));
    EXPECT_EQ(handedReports().back(), "edge: late");
}

}  // namespace
}  // namespace forms
