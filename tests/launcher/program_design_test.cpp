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
    ProgramRun tovrin(const QStringList& arguments, const QString& scaleFactor = QString()) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        if (!scaleFactor.isEmpty()) env.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        // Else Qt warns about the missing runtime folder on standard error.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TOVRIN_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(120000)) << arguments.join(' ').toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QImage screenshot(const char* name, const QString& scaleFactor = QString()) {
        const QString path = m_config.filePath(QLatin1String(name));
        const ProgramRun run = tovrin({QStringLiteral("--screenshot"), path}, scaleFactor);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        m_lastErr = run.err;
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }
    QString userFile(const char* name) const {
        return QDir(m_config.filePath(QStringLiteral("tovrin"))).filePath(QLatin1String(name));
    }

    QTemporaryDir m_config;
    QTemporaryDir m_runtime;  // private to the user, as the runtime folder must be
    QString m_lastErr;
};

TEST_F(ProgramDesignTest, ScreenshotUsesTheExportedAndEditedDesign) {
    const QImage builtIn = screenshot("built-in.png");
    ASSERT_EQ(builtIn.size(), QSize(545, 426));
    EXPECT_TRUE(m_lastErr.isEmpty()) << m_lastErr.toStdString();

    const ProgramRun exported = tovrin({QStringLiteral("--export-design"), userFile("")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(screenshot("exported.png"), builtIn) << "the exported design is the built-in one";

    // Without its buttons the window shows its background where CandyButton1 was.
    QFile mainWindow(userFile("form1.json"));
    ASSERT_TRUE(mainWindow.open(QIODevice::ReadWrite));
    QJsonObject design = QJsonDocument::fromJson(mainWindow.readAll()).object();
    design[QStringLiteral("buttons")] = QJsonArray();
    mainWindow.resize(0);
    mainWindow.write(QJsonDocument(design).toJson());
    mainWindow.close();
    const QImage bare = screenshot("bare.png");
    EXPECT_TRUE(m_lastErr.isEmpty()) << m_lastErr.toStdString();
    const QImage background =
        QImage(userFile("pictures/background.jpg")).convertToFormat(QImage::Format_RGB32);
    const QPoint button1Centre(272 + 44, 224 + 16);
    EXPECT_NE(builtIn.pixel(button1Centre), background.pixel(button1Centre));
    EXPECT_EQ(bare.pixel(button1Centre), background.pixel(button1Centre));
}

// Whether every aligned 2 x 2 block of `area` is one colour, as in a picture blown up pixel by
// pixel to twice its size.
bool madeOfTwoByTwoBlocks(const QImage& image, QRect area) {
    for (int y = area.top(); y < area.bottom(); y += 2) {
        for (int x = area.left(); x < area.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(ProgramDesignTest, ScreenshotAtScaleTwoHasTheWindowsDevicePixels) {
    const QImage one = screenshot("one.png");
    const QImage two = screenshot("two.png", QStringLiteral("2"));
    ASSERT_EQ(two.size(), QSize(1090, 852));
    EXPECT_TRUE(m_lastErr.isEmpty()) << m_lastErr.toStdString();
    // The caption of CandyButton1 ("163邮箱", the button at 272, 224) is drawn in device
    // pixels, not blown up from the 1x face.
    const QRect caption1x(272 + 20, 224 + 9, 48, 15);
    const QRect caption2x(caption1x.topLeft() * 2, caption1x.size() * 2);
    EXPECT_FALSE(madeOfTwoByTwoBlocks(two, caption2x));
    EXPECT_NE(two.copy(caption2x), one.copy(caption1x).scaled(caption2x.size()));
    // Away from the captions the pictures agree, colour for colour, within the smoothing.
    for (const QPoint at : {QPoint(20, 50), QPoint(272 + 4, 224 + 16), QPoint(530, 200)}) {
        const QRgb a = one.pixel(at);
        const QRgb b = two.pixel(at * 2 + QPoint(1, 1));
        EXPECT_NEAR(qRed(a), qRed(b), 24) << at.x() << "," << at.y();
        EXPECT_NEAR(qGreen(a), qGreen(b), 24) << at.x() << "," << at.y();
        EXPECT_NEAR(qBlue(a), qBlue(b), 24) << at.x() << "," << at.y();
    }
}

TEST_F(ProgramDesignTest, ABrokenUserFileCostsOneLineAndTheBuiltInDesignStarts) {
    const QImage builtIn = screenshot("built-in.png");
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    QFile mainWindow(userFile("form1.json"));
    ASSERT_TRUE(mainWindow.open(QIODevice::WriteOnly));
    mainWindow.write("{\"window\": {}, ");
    mainWindow.close();

    EXPECT_EQ(screenshot("broken.png"), builtIn);
    EXPECT_TRUE(m_lastErr.startsWith(QStringLiteral("tovrin: ") + userFile("form1.json") +
                                     QStringLiteral(": not valid JSON at offset")))
        << m_lastErr.toStdString();
    EXPECT_EQ(m_lastErr.count(QLatin1Char('\n')), 1) << m_lastErr.toStdString();
    EXPECT_TRUE(m_lastErr.endsWith(QStringLiteral("the built-in design is used instead\n")));
}

TEST_F(ProgramDesignTest, ExportLeavesAnExistingDesignAlone) {
    ASSERT_EQ(tovrin({QStringLiteral("--export-design"), userFile("")}).exitCode, 0);
    QFile aboutWindow(userFile("form3.json"));
    ASSERT_TRUE(aboutWindow.open(QIODevice::WriteOnly));
    aboutWindow.write("my own");
    aboutWindow.close();

    const ProgramRun again = tovrin({QStringLiteral("--export-design"), userFile("")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.startsWith(QStringLiteral("tovrin: ") + userFile("form1.json") +
                                     QStringLiteral(": exists already")))
        << again.err.toStdString();
    ASSERT_TRUE(aboutWindow.open(QIODevice::ReadOnly));
    EXPECT_EQ(aboutWindow.readAll(), QByteArray("my own"));
}

}  // namespace
