// The built program with a user's design, run as a user would: export the built-in design,
// edit it, take a screenshot; a broken file costs one line on standard error, not the start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class ProgramDesignTest : public ::testing::Test {
  protected:
    ProgramRun tovrin(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // Else Qt warns about the missing runtime folder on standard error.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOVRIN_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(' ').toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QImage screenshot(const char* name) {
        const QString path = config.filePath(QLatin1String(name));
        const ProgramRun run = tovrin({QStringLiteral("--screenshot"), path});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        lastErr = run.err;
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    QString userFile(const char* name) const {
        return QDir(config.filePath(QStringLiteral("tovrin"))).filePath(QLatin1String(name));
    }

    QTemporaryDir config;
    QTemporaryDir runtime;  // private to the user, as the runtime folder must be
    QString lastErr;
};

TEST_F(ProgramDesignTest, ScreenshotUsesTheExportedAndEditedDesign) {
    const QImage builtIn = screenshot("built-in.png");
    ASSERT_EQ(builtIn.size(), QSize(545, 426));
    EXPECT_TRUE(lastErr.isEmpty()) << lastErr.toStdString();

    const ProgramRun exported = tovrin({QStringLiteral("--export-design"), userFile("")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(screenshot("exported.png"), builtIn) << "the exported design is the built-in one";

    // Without its buttons the window shows its background where CandyButton1 was.
    QFile form1(userFile("form1.json"));
    ASSERT_TRUE(form1.open(QIODevice::ReadWrite));
    QJsonObject design = QJsonDocument::fromJson(form1.readAll()).object();
    design[QStringLiteral("buttons")] = QJsonArray();
    form1.resize(0);
    form1.write(QJsonDocument(design).toJson());
    form1.close();
    const QImage bare = screenshot("bare.png");
    EXPECT_TRUE(lastErr.isEmpty()) << lastErr.toStdString();
    const QImage background =
        QImage(userFile("pictures/background.jpg")).convertToFormat(QImage::Format_RGB32);
    const QPoint button1Centre(272 + 44, 224 + 16);
    EXPECT_NE(builtIn.pixel(button1Centre), background.pixel(button1Centre));
    EXPECT_EQ(bare.pixel(button1Centre), background.pixel(button1Centre));
}

TEST_F(ProgramDesignTest, ABrokenUserFileCostsOneLineAndTheBuiltInDesignStarts) {
    const QImage builtIn = screenshot("built-in.png");
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    QFile form1(userFile("form1.json"));
    ASSERT_TRUE(form1.open(QIODevice::WriteOnly));
    form1.write("{\"window\": {}, ");
    form1.close();

    EXPECT_EQ(screenshot("broken.png"), builtIn);
    EXPECT_TRUE(lastErr.startsWith(QStringLiteral("tovrin: ") + userFile("form1.json") +
                                   QStringLiteral(": not valid JSON at offset")))
        << lastErr.toStdString();
    EXPECT_EQ(lastErr.count(QLatin1Char('\n')), 1) << lastErr.toStdString();
    EXPECT_TRUE(lastErr.endsWith(QStringLiteral("the built-in design is used instead\n")));
}

TEST_F(ProgramDesignTest, ExportLeavesAnExistingDesignAlone) {
    ASSERT_EQ(tovrin({QStringLiteral("--export-design"), userFile("")}).exitCode, 0);
    QFile form3(userFile("form3.json"));
    ASSERT_TRUE(form3.open(QIODevice::WriteOnly));
    form3.write("my own");
    form3.close();

    const ProgramRun again = tovrin({QStringLiteral("--export-design"), userFile("")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.startsWith(QStringLiteral("tovrin: ") + userFile("form1.json") +
                                     QStringLiteral(": exists already")))
        << again.err.toStdString();
    ASSERT_TRUE(form3.open(QIODevice::ReadOnly));
    EXPECT_EQ(form3.readAll(), QByteArray("my own"));
}

}  // namespace
