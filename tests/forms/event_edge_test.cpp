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

class Sender : public QObject {
    Q_OBJECT
  signals:
    void named(const QString& name, int count);
};

TEST(GuardedCallback, FailuresOfAConnectedCallbackAreLoggedAndStopThere) {
    LogRecorder log;
    Sender sender;
    std::vector<QString> received;
    QObject::connect(&sender, &Sender::named, &sender,
                     guardedCallback("naming", [&received](const QString& name, int count) {
                         received.push_back(name.repeated(count));
                         if (count == 0) throw std::logic_error("nothing to name");
                     }));
    QObject::connect(&sender, &Sender::named, &sender,
                     guardedCallback("ignoring", [] { throw 7; }));
    EXPECT_NO_THROW(emit sender.named(QStringLiteral("ab"), 2));
    EXPECT_NO_THROW(emit sender.named(QStringLiteral("ab"), 0));
    EXPECT_EQ(received, (std::vector<QString>{QStringLiteral("abab"), QString()}));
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

#include "event_edge_test.moc"
