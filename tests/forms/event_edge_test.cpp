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

#include "forms/services.h"

namespace forms {
namespace {

class LogRecorder : public EventLog {
  public:
    LogRecorder() : m_previous(setEventLog(this)) {}
    ~LogRecorder() override { setEventLog(m_previous); }
    void error(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;

  private:
    EventLog* m_previous;
};

TEST(GuardedCallback, FailuresOfAConnectedCallbackAreLoggedAndStopThere) {
    LogRecorder log;
    QObject sender;
    std::vector<QString> received;
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guardedCallback("naming", [&received](const QString& name) {
                         received.push_back(name);
                         if (name.isEmpty()) throw std::logic_error("nothing to name");
                     }));
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guardedCallback("ignoring", [] { throw 7; }));
    EXPECT_NO_THROW(sender.setObjectName(QStringLiteral("ab")));
    EXPECT_NO_THROW(sender.setObjectName(QString()));
    EXPECT_EQ(received, (std::vector<QString>{QStringLiteral("ab"), QString()}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ignoring: an exception of unknown type",
                                                   "naming: nothing to name",
                                                   "ignoring: an exception of unknown type"}));
}

TEST(GuardedCallback, ATimerCallbackFailsWithoutEndingTheLoop) {
    LogRecorder log;
    bool after = false;
    QTimer::singleShot(0, guardedCallback("timer", [] { throw std::runtime_error("late"); }));
    QTimer::singleShot(0, [&after] { after = true; });
    ASSERT_TRUE(QTest::qWaitFor([&after] { return after; }, 5000));
    EXPECT_EQ(log.lines, std::vector<std::string>{"timer: late"});
}

}  // namespace
}  // namespace forms
