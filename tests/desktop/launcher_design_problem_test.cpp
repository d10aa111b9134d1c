// The built program on a desktop with a broken user design: the line on standard error, a
// message box over the main window built from the built-in design; the user dismisses the
// box with Enter and closes the main window with its close box.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "desktop/desktop_tools.h"

namespace {

using desktop_tools::windowTitled;

TEST(LauncherDesignProblem, ABrokenUserFileIsShownAndTheLauncherStillStarts) {
    QTemporaryDir config;
    QTemporaryDir runtime;
    ASSERT_TRUE(QDir(config.path()).mkpath("tovrin"));
    const QString mainWindow = config.filePath("tovrin/form1.json");
    {
        QFile file(mainWindow);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\"window\": ");
    }
    QProcess tovrin;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.remove("QT_QPA_PLATFORM");
    tovrin.setProcessEnvironment(env);
    tovrin.start(QStringLiteral(TOVRIN_PROGRAM), {});
    ASSERT_TRUE(tovrin.waitForStarted());

    const QString mainTitle = QString::fromUtf8("Tovrin综合应用  测试版");
    std::optional<QString> box;
    std::optional<QString> main;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            box = windowTitled(QString::fromUtf8("应用"));
            main = windowTitled(mainTitle);
            return box && main;
        },
        60000))
        << "a message box and the main window";
    const QString err = QString::fromUtf8(tovrin.readAllStandardError());
    // The parser's reason between the two is Qt's own text, in the interface's language.
    EXPECT_TRUE(err.startsWith("tovrin: " + mainWindow + ": not valid JSON at offset 11: "))
        << err.toStdString();
    EXPECT_TRUE(err.endsWith("; the built-in design is used instead\n")) << err.toStdString();
    if (box) {
        desktop_tools::xdotool({"windowactivate", "--sync", *box, "key", "Return"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !windowTitled(QString::fromUtf8("应用")); }))
            << "Enter dismisses the box";
    }
    EXPECT_EQ(tovrin.state(), QProcess::Running);
    if (main) desktop_tools::closeWindow(*main);
    EXPECT_TRUE(tovrin.waitForFinished(30000)) << "closing the main window ends the launcher";
    if (tovrin.state() != QProcess::NotRunning) tovrin.kill();
    EXPECT_EQ(tovrin.exitCode(), 0);
    QFile file(mainWindow);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\"window\": ")) << "the user's file is left alone";
}

}  // namespace
