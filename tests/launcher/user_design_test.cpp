// The user's own designs in the configuration folder: exported, edited and used; unusable
// files reported with their full path and replaced by the built-in design; nothing written.
#include "launcher/user_design.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include "common/scoped_env.h"
#include "launcher/design_error.h"
#include "launcher/design_export.h"
#include "launcher/design_file.h"
#include "launcher/main_window.h"
#include "launcher/service_recorders.h"

namespace launcher {
namespace {

using ScopedEnv = tovrin_test::ScopedEnv;

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parent folders are created first so that names like "pictures/logo.jpg" can be written into a
// fresh folder. A failed ASSERT here ends only this helper, not the calling test.
void writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Invalid JSON or a top level that is not an object yields an empty QJsonObject.
QJsonObject readJson(const QString& path) {
    return QJsonDocument::fromJson(readAll(path)).object();
}

void writeJson(const QString& path, const QJsonObject& json) {
    writeAll(path, QJsonDocument(json).toJson());
}

QStringList buttonNames(const MainWindowDesign& design) {
    QStringList names;
    for (const ButtonDesign& button : design.buttons) names << button.name;
    return names;
}

// Each test gets its own temporary directory as XDG_CONFIG_HOME, so the user design folder is
// "tovrin" inside it.
class UserDesignTest : public ::testing::Test {
  protected:
    QString folder() const { return m_config.filePath(QStringLiteral("tovrin")); }
    QString file(const char* name) const { return QDir(folder()).filePath(QLatin1String(name)); }
    // The exported built-in design, ready for editing.
    void exportDesign() { launcher::exportDesign(folder()); }

    QTemporaryDir m_config;
    // Declared after m_config, and members initialise in declaration order, so the temporary
    // directory exists before its path is put in the environment.
    ScopedEnv m_xdg{"XDG_CONFIG_HOME", m_config.path().toLocal8Bit()};
};

// With no user files, the loader must report nothing, give all 23 built-in buttons and the
// built-in about text, and not create the folder.
TEST_F(UserDesignTest, WithoutUserFilesTheBuiltInDesignsAreUsed) {
    const StartDesigns designs = loadStartDesigns();
    EXPECT_TRUE(designs.problems.empty());
    EXPECT_EQ(designs.main.buttons.size(), 23u);
    EXPECT_EQ(designs.about.productName.caption, QString::fromUtf8("Tovrin综合应用程序"));
    EXPECT_FALSE(QFileInfo::exists(folder())) << "nothing is written to the folder";
}

// The built-in design is exported and edited the way a user would. The first button is moved and
// given a new address, the last is renamed and given a mailto action, every other button is
// dropped, the background becomes a relative picture path, and the about window's product name is
// changed.
TEST_F(UserDesignTest, AnExportedDesignIsUsedAsEdited) {
    exportDesign();
    QJsonObject mainWindow = readJson(file("form1.json"));
    QJsonArray buttons = mainWindow["buttons"].toArray();
    QJsonObject mail = buttons[0].toObject();
    QJsonObject action = mail["action"].toObject();
    action["address"] = "https://mail.example.org/";
    mail["action"] = action;
    mail["left"] = 120;                             // moved
    // Index 22 is the last of the 23 exported buttons.
    QJsonObject feedback = buttons[22].toObject();  // CandyButton22, the last created
    feedback["name"] = "Feedback";
    feedback["top"] = 120;
    feedback["action"] =
        QJsonObject{{"kind", "OpenPageExternally"}, {"address", "mailto:tovrin@example.com"}};
    // Only two buttons are kept, so the loader must accept a shorter list than the built-in one.
    mainWindow["buttons"] = QJsonArray{mail, feedback};
    QJsonObject window = mainWindow["window"].toObject();
    window["picture"] = "art/mine.png";  // relative to the user's folder
    mainWindow["window"] = window;
    writeJson(file("form1.json"), mainWindow);
    QImage mine(100, 80, QImage::Format_RGB32);
    mine.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(file("art")));
    ASSERT_TRUE(mine.save(file("art/mine.png")));
    QJsonObject aboutWindow = readJson(file("form3.json"));
    QJsonObject productName = aboutWindow["label3"].toObject();
    productName["caption"] = "我的启动器";
    aboutWindow["label3"] = productName;
    writeJson(file("form3.json"), aboutWindow);
    // The snapshot is taken after editing, so the final comparison proves that loading does not
    // rewrite the file.
    const QByteArray written = readAll(file("form1.json"));

    const StartDesigns designs = loadStartDesigns();
    // gtest evaluates the streamed message only when the expectation fails, so front() is called
    // only when problems is non-empty.
    EXPECT_TRUE(designs.problems.empty()) << designs.problems.front().toStdString();
    EXPECT_EQ(buttonNames(designs.main), (QStringList{"CandyButton1", "Feedback"}));
    EXPECT_EQ(designs.main.buttons[0].left, 120);
    EXPECT_EQ(designs.main.buttons[0].action.address, QStringLiteral("https://mail.example.org/"));
    EXPECT_EQ(designs.main.buttons[1].action.kind, ActionKind::OpenPageExternally);
    // The 100x80 size matches the picture saved under art/, which shows the relative path is
    // resolved against the user's folder.
    EXPECT_EQ(designs.main.window.picture.size(), QSize(100, 80));
    EXPECT_EQ(designs.about.productName.caption, QString::fromUtf8("我的启动器"));
    EXPECT_EQ(readAll(file("form1.json")), written) << "the user's file is left as it was";

    // The main window built from it: the added button runs the action its design gives it.
    std::vector<LaunchAction> ran;
    MainWindow form(designs.main, [&ran](const LaunchAction& a) { ran.push_back(a); });
    // The form lives on the stack, so deleting itself on close would destroy it a second time.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    LauncherButton* button = form.button(QStringLiteral("Feedback"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry().topLeft(), QPoint(96, 8));
    // A click at the button's centre must call the callback given to MainWindow exactly once. The
    // LaunchAction it receives carries the button's name and the address from the design.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].buttonName, QStringLiteral("Feedback"));
    EXPECT_EQ(ran[0].address, QStringLiteral("mailto:tovrin@example.com"));
}

// Each unusable file: one line naming it by its full path and the place in it; the built-in
// design of that window instead; the other window's user design still used.
TEST_F(UserDesignTest, UnusableFilesAreReportedAndReplacedByTheBuiltInDesign) {
    using Edit = std::function<void(QJsonObject&)>;
    // button0 turns an edit of one button object into an edit of the whole main-window object.
    // toArray and toObject return copies, so each level has to be written back after the edit.
    const auto button0 = [](const Edit& edit) {
        return [edit](QJsonObject& mainWindow) {
            QJsonArray buttons = mainWindow["buttons"].toArray();
            QJsonObject button = buttons[0].toObject();
            edit(button);
            buttons[0] = button;
            mainWindow["buttons"] = buttons;
        };
    };
    // actionOf0 goes one level deeper and sets a single key in the first button's action object.
    const auto actionOf0 = [&](const char* key, const QJsonValue& value) {
        return button0([key, value](QJsonObject& button) {
            QJsonObject action = button["action"].toObject();
            action[QLatin1String(key)] = value;
            button["action"] = action;
        });
    };
    // Each case breaks form1.json in one way. It gives either the whole file text or an edit of
    // the export, plus the expected start of the one problem line relative to the folder.
    const struct {
        const char* name;
        std::optional<QByteArray> text;  // the whole file; else the export with `edit`
        Edit edit;
        const char* where;
    } cases[] = {
        {"not JSON", QByteArray("{\"window\": "), {}, "form1.json: not valid JSON at offset 11"},
        {"missing key", std::nullopt, [](QJsonObject& mainWindow) { mainWindow.remove("image1"); },
         "form1.json: missing key \"image1\""},
        {"wrong key", std::nullopt, button0([](QJsonObject& b) { b["lfet"] = 3; }),
         "form1.json: button CandyButton1: unknown key \"lfet\""},
        {"unknown kind", std::nullopt, actionOf0("kind", "OpenPageFullScreen"),
         "form1.json: button CandyButton1: action: key \"kind\" must be OpenPageMaximized"},
        {"refused address", std::nullopt, actionOf0("address", "file:///etc/passwd"),
         "form1.json: button CandyButton1: action: key \"address\" must be an http or https "
         "address, not \"file:///etc/passwd\""},
        {"missing picture", std::nullopt,
         [](QJsonObject& mainWindow) {
             QJsonObject window = mainWindow["window"].toObject();
             // The newline in the picture name must appear as a space in the report, which keeps
             // the problem on one line.
             window["picture"] = "pictures/gone\nnow.jpg";
             mainWindow["window"] = window;
         },
         "form1.json: window: picture \"pictures/gone now.jpg\" cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for every case because the export refuses to write over existing
        // files.
        QDir(folder()).removeRecursively();
        exportDesign();
        // form3.json is edited in every case, so the about window can be checked to still use the
        // user's design when only form1.json is broken.
        QJsonObject aboutWindow = readJson(file("form3.json"));
        QJsonObject rightsNotice = aboutWindow["label4"].toObject();
        rightsNotice["caption"] = "mine";
        aboutWindow["label4"] = rightsNotice;
        writeJson(file("form3.json"), aboutWindow);
        if (c.text) {
            writeAll(file("form1.json"), *c.text);
        } else {
            QJsonObject mainWindow = readJson(file("form1.json"));
            c.edit(mainWindow);
            writeJson(file("form1.json"), mainWindow);
        }
        const QByteArray written = readAll(file("form1.json"));

        const StartDesigns designs = loadStartDesigns();
        ASSERT_EQ(designs.problems.size(), 1u);
        const QString problem = designs.problems[0];
        // The expected prefix is the folder's full path joined with the relative text in "where".
        const QString expectedStart = QDir(folder()).filePath(QString::fromUtf8(c.where));
        EXPECT_TRUE(problem.startsWith(expectedStart)) << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(QStringLiteral("; the built-in design is used instead")));
        EXPECT_FALSE(problem.contains(QLatin1Char('\n')));
        // The main window falls back as a whole: all 23 buttons and the built-in first address,
        // even when only one button was at fault.
        EXPECT_EQ(designs.main.buttons.size(), 23u);
        EXPECT_EQ(designs.main.buttons[0].action.address,
                  QStringLiteral("http://mail.163.com/#163"));
        EXPECT_EQ(designs.about.rightsNotice.caption, QStringLiteral("mine"));
        EXPECT_EQ(readAll(file("form1.json")), written);
    }
}

// A directory standing at form3.json cannot be opened as a file whatever the permissions. The
// about window must then use its built-in product name.
TEST_F(UserDesignTest, AnUnreadableFileIsReported) {
    // A folder where the file should be cannot be read as one, even by root.
    ASSERT_TRUE(QDir().mkpath(file("form3.json")));
    const StartDesigns designs = loadStartDesigns();
    ASSERT_EQ(designs.problems.size(), 1u);
    EXPECT_TRUE(designs.problems[0].startsWith(file("form3.json") + ": cannot be read"))
        << designs.problems[0].toStdString();
    EXPECT_EQ(designs.about.productName.caption, QString::fromUtf8("Tovrin综合应用程序"));
}

// With no problems, no box is shown. With several, they are joined by blank lines into a single
// warning box captioned "应用".
TEST(DesignProblemsTest, AllProblemsShareOneMessageBox) {
    testing::MessageRecorder boxes;
    showDesignProblems({});
    EXPECT_TRUE(boxes.shown.empty());
    showDesignProblems(
        {QStringLiteral("/a/form1.json: one"), QStringLiteral("/a/form3.json: two")});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "/a/form1.json: one\n\n/a/form3.json: two");
    EXPECT_EQ(boxes.shown[0].caption, "应用");
    EXPECT_EQ(boxes.shown[0].icon, forms::MessageIcon::Warning);
}

// XDG_CONFIG_HOME is followed only when it is set, non-empty and absolute; otherwise the folder is
// "$HOME/.config/tovrin". cleanPath removes the difference a trailing slash makes, as in
// "/srv/conf/".
TEST(UserDesignFolderTest, FollowsXdgConfigHome) {
    QTemporaryDir home;
    const ScopedEnv homeEnv("HOME", home.path().toLocal8Bit());
    const QString fallback = QDir(home.path()).filePath(".config/tovrin");
    const struct {
        std::optional<QByteArray> xdg;
        QString folder;
    } cases[] = {
        {QByteArray("/srv/conf"), QStringLiteral("/srv/conf/tovrin")},
        {QByteArray("/srv/conf/"), QStringLiteral("/srv/conf/tovrin")},
        {std::nullopt, fallback},
        {QByteArray(""), fallback},
        {QByteArray("relative/conf"), fallback},
    };
    for (const auto& c : cases) {
        // value_or supplies a readable label for the unset case.
        SCOPED_TRACE(c.xdg.value_or("(unset)").toStdString());
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(QDir::cleanPath(userDesignDirectory()), c.folder);
    }
}

// Exporting into "a/b/design", which does not exist yet, must create the missing folders and copy
// every built-in file byte for byte.
TEST_F(UserDesignTest, ExportWritesTheBuiltInFilesAsTheyAre) {
    const QString nested = m_config.filePath(QStringLiteral("a/b/design"));
    launcher::exportDesign(nested);
    const QStringList expected = {"form1.json",
                                  "form3.json",
                                  "pictures/background.jpg",
                                  "pictures/icon.png",
                                  "pictures/mail_banner.jpg",
                                  "pictures/logo.jpg"};
    const QStringList listed = builtInDesignFiles();
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()),
              QSet<QString>(expected.begin(), expected.end()));
    // The set comparison hides duplicates, so the size check catches a name listed twice.
    EXPECT_EQ(listed.size(), expected.size()) << "each file once";
    for (const QString& name : expected) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray builtIn = readAll(resourceDirectory() + "/" + name);
        // This guards against a pass where both reads return empty arrays.
        ASSERT_FALSE(builtIn.isEmpty());
        EXPECT_EQ(readAll(QDir(nested).filePath(name)), builtIn);
    }
}

// The existing logo must stop the export with a DesignError naming its path. The user's bytes must
// survive, and form1.json must not be written either, so the export checks for existing files
// before writing any.
TEST_F(UserDesignTest, ExportNeverOverwritesAFile) {
    writeAll(file("pictures/logo.jpg"), "mine");
    try {
        exportDesign();
        ADD_FAILURE() << "exported over the user's picture";
    } catch (const DesignError& error) {
        EXPECT_EQ(std::string(error.what()),
                  file("pictures/logo.jpg").toStdString() + ": exists already; nothing written");
    }
    EXPECT_EQ(readAll(file("pictures/logo.jpg")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(file("form1.json")));
}

// A file standing where a folder must go, and a link to nowhere where a file must go: the
// export stops with the path, and the link's target is not created through it.
TEST_F(UserDesignTest, ExportNamesWhatCannotBeWritten) {
    // A plain file named "blocker" makes creating the folder "blocker/design" impossible.
    writeAll(m_config.filePath("blocker"), "a file");
    try {
        launcher::exportDesign(m_config.filePath("blocker/design"));
        ADD_FAILURE() << "exported below a file";
    } catch (const DesignError& error) {
        EXPECT_EQ(std::string(error.what()),
                  m_config.filePath("blocker/design").toStdString() + ": cannot be created");
    }

    ASSERT_TRUE(QDir().mkpath(folder()));
    // A link at form3.json points to a file that does not exist. The expected error is "cannot be
    // written" rather than "exists already", and the link's target must not be created through it.
    ASSERT_TRUE(QFile::link(m_config.filePath("nowhere.json"), file("form3.json")));
    try {
        exportDesign();
        ADD_FAILURE() << "exported through a link";
    } catch (const DesignError& error) {
        // Calling rfind with position 0 and getting 0 means the message starts with the path and
        // "cannot be written: ". The reason after that is left open.
        EXPECT_EQ(std::string(error.what())
                      .rfind(file("form3.json").toStdString() + ": cannot be written: ", 0),
                  0u)
            << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(m_config.filePath("nowhere.json")));
}

}  // namespace
}  // namespace launcher
