#include "forms/services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace forms {
namespace {

// Each fake records what it received as one string, so a test can compare the calls with a vector.
struct RecordingBoxes : MessageBoxService {
    std::vector<std::string> shown;
    void show(const std::string& text, const std::string& caption, MessageIcon) override {
        shown.push_back(caption + ": " + text);
    }
};

struct RecordingStarter : ProcessStarter {
    std::vector<std::string> started;
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               ShowState) override {
        // Only the program and its first argument are kept, which is enough for these calls.
        started.push_back(program + " " + (arguments.empty() ? "" : arguments[0]));
        return true;
    }
};

struct RecordingLog : EventLog {
    std::vector<std::string> lines;
    void error(const std::string& text) override { lines.push_back(text); }
};

TEST(Services, ReplacedServicesReceiveTheCallsAndTheRealOnesComeBack) {
    RecordingBoxes boxes;
    RecordingStarter starter;
    RecordingLog log;
    // Each setter hands back the service it replaced, kept here to restore afterwards.
    MessageBoxService* realBoxes = setMessageBoxes(&boxes);
    ProcessStarter* realStarter = setProcessStarter(&starter);
    EventLog* realLog = setEventLog(&log);

    messageBoxes().show("请先关闭窗口！", "应用", MessageIcon::None);
    processStarter().start("explorer.exe", {"http://example.com/a b"}, ShowState::Normal);
    eventLog().error("problem");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"应用: 请先关闭窗口！"});
    EXPECT_EQ(starter.started, std::vector<std::string>{"explorer.exe http://example.com/a b"});
    EXPECT_EQ(log.lines, std::vector<std::string>{"problem"});

    // The setters hand back what they replaced; nullptr restores the real service.
    EXPECT_EQ(setMessageBoxes(realBoxes), &boxes);
    // nullptr also brings back the real service, the same object as before.
    EXPECT_EQ(setProcessStarter(nullptr), &starter);
    EXPECT_EQ(setEventLog(nullptr), &log);
    EXPECT_EQ(&messageBoxes(), realBoxes);
    EXPECT_EQ(&processStarter(), realStarter);
    EXPECT_EQ(&eventLog(), realLog);
}

TEST(Services, RealProcessStarterRunsProgramsWithoutAShell) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file name itself contains a semicolon and a space.
    const QString marker = dir.filePath("made; echo shell");
    // The whole text is one argument: a shell would split it at the semicolon.
    EXPECT_TRUE(
        processStarter().start("/usr/bin/touch", {marker.toStdString()}, ShowState::Normal));
    // The program runs on its own, so the test polls up to 100 × 20 ms = 2 s for the file.
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i) QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
    // A program that does not exist makes start return false.
    EXPECT_FALSE(processStarter().start("/nonexistent/program", {}, ShowState::Normal));
}

TEST(Services, RealEventLogAppendsToTheApplicationsLogFile) {
    // Test mode moves the standard locations to a test folder, so the real application log is not
    // touched.
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir(folder).filePath("events.log");
    // Clears a file from an earlier run so only this run's two lines are counted.
    QFile::remove(path);
    eventLog().error("first entry");
    eventLog().error("second entry");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the empty piece after the last newline.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // endsWith, since a line may carry text before the message.
    EXPECT_TRUE(lines[0].endsWith("first entry"));
    EXPECT_TRUE(lines[1].endsWith("second entry"));
    QFile::remove(path);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
}  // namespace forms
