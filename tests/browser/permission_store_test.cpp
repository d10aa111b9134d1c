// The remembered answers to sites' permission requests: per site and feature, across a restart
// (a new store on the same file), forgotten per site, and safe against files that cannot be
// read or written.
#include "browser/engine/permission_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace {

using browser::PermissionAnswer;
using browser::PermissionStore;
using Feature = QWebEnginePage::Feature;

// An answer to remember for one origin and one feature.
struct Answer {
    const char* origin;
    Feature feature;
    PermissionAnswer answer;
};

// An address to ask about and the answer expected for it; nullopt means nothing is remembered.
struct Lookup {
    const char* address;
    Feature feature;
    std::optional<PermissionAnswer> expected;
};

class PermissionStoreTest : public ::testing::Test {
  protected:
    // The file sits in a browser subfolder of the temporary folder. write() creates that folder
    // first, and the last test blocks it with a plain file.
    QString path() const { return m_folder.filePath(QStringLiteral("browser/permissions.json")); }
    PermissionStore open() {
        // Each call builds a new store on the same file, which is how the tests restart it. Every
        // log message goes into m_log, which the tests check for its count and for the file's
        // path.
        return PermissionStore(path(), [this](const QString& text) { m_log << text; });
    }
    // An ASSERT failing inside this helper returns only from the helper, not from the test that
    // called it.
    void write(const QByteArray& content) {
        QDir().mkpath(m_folder.filePath(QStringLiteral("browser")));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static void expectLookups(const PermissionStore& store, const std::vector<Lookup>& lookups) {
        for (const Lookup& lookup : lookups) {
            // On a mismatch, the message names the address and the feature's number.
            EXPECT_EQ(store.answer(QUrl(lookup.address), lookup.feature), lookup.expected)
                << lookup.address << " feature " << lookup.feature;
        }
    }

    QTemporaryDir m_folder;
    QStringList m_log;
};

const std::vector<Answer> kAnswers = {
    {"http://127.0.0.1:8080/", Feature::Notifications, PermissionAnswer::Allow},
    {"http://127.0.0.1:8080/", Feature::Geolocation, PermissionAnswer::Refuse},
    {"https://mail.163.com/", Feature::Notifications, PermissionAnswer::Refuse},
    {"https://mail.163.com/", Feature::MediaAudioCapture, PermissionAnswer::Allow},
    // A later answer replaces the earlier one.
    {"https://mail.163.com/", Feature::Notifications, PermissionAnswer::Allow},
};

// The second lookup shows that path, query and fragment play no part. Video capture and combined
// audio-video capture count as features separate from audio capture.
const std::vector<Lookup> kLookups = {
    {"http://127.0.0.1:8080/", Feature::Notifications, PermissionAnswer::Allow},
    {"http://127.0.0.1:8080/inbox?x=1#top", Feature::Notifications, PermissionAnswer::Allow},
    {"http://127.0.0.1:8080/", Feature::Geolocation, PermissionAnswer::Refuse},
    {"http://127.0.0.1:8080/", Feature::MediaVideoCapture, std::nullopt},
    // Another port, another scheme, another host: another site.
    {"http://127.0.0.1:8081/", Feature::Notifications, std::nullopt},
    {"https://127.0.0.1:8080/", Feature::Notifications, std::nullopt},
    {"http://localhost:8080/", Feature::Notifications, std::nullopt},
    {"https://mail.163.com/js6/main.jsp", Feature::Notifications, PermissionAnswer::Allow},
    {"https://mail.163.com/", Feature::MediaAudioCapture, PermissionAnswer::Allow},
    {"https://mail.163.com/", Feature::MediaAudioVideoCapture, std::nullopt},
    {"http://mail.163.com/", Feature::MediaAudioCapture, std::nullopt},
};

TEST_F(PermissionStoreTest, AnswersHoldPerSiteAndFeatureAndSurviveARestart) {
    {
        PermissionStore store = open();
        for (const Answer& answer : kAnswers) {
            store.remember(QUrl(answer.origin), answer.feature, answer.answer);
        }
        expectLookups(store, kLookups);
    }
    expectLookups(open(), kLookups);
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join('\n').toStdString();
}

TEST_F(PermissionStoreTest, ForgettingASiteLeavesTheOthers) {
    {
        PermissionStore store = open();
        for (const Answer& answer : kAnswers) {
            store.remember(QUrl(answer.origin), answer.feature, answer.answer);
        }
        // Any address of the site will do; the path /some/page plays no part.
        store.forgetSite(QUrl("https://mail.163.com/some/page"));
    }
    const std::vector<Lookup> after = {
        {"https://mail.163.com/", Feature::Notifications, std::nullopt},
        {"https://mail.163.com/", Feature::MediaAudioCapture, std::nullopt},
        {"http://127.0.0.1:8080/", Feature::Notifications, PermissionAnswer::Allow},
        {"http://127.0.0.1:8080/", Feature::Geolocation, PermissionAnswer::Refuse},
    };
    // A fresh store is opened, so forgetting must have reached the file, not just memory.
    expectLookups(open(), after);
}

struct BrokenFile {
    const char* name;
    QByteArray content;
};

class BrokenPermissionFileTest : public PermissionStoreTest,
                                 public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenPermissionFileTest, CountsAsEmptyIsLoggedAndIsReplacedOnTheNextAnswer) {
    // Each broken file must read as empty and be logged once with its path. The next remember must
    // write a good file that a new store reads without logging anything.
    write(GetParam().content);
    PermissionStore store = open();
    EXPECT_EQ(store.answer(QUrl("http://127.0.0.1:8080/"), Feature::Notifications), std::nullopt);
    ASSERT_EQ(m_log.size(), 1);
    EXPECT_TRUE(m_log.first().contains(path())) << m_log.first().toStdString();

    store.remember(QUrl("http://127.0.0.1:8080/"), Feature::Notifications, PermissionAnswer::Allow);
    // The log is cleared so only the reopened store's messages count.
    m_log.clear();
    EXPECT_EQ(open().answer(QUrl("http://127.0.0.1:8080/"), Feature::Notifications),
              PermissionAnswer::Allow);
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join('\n').toStdString();
}

// Binary is built with an explicit length of 5 because it holds a zero byte that would otherwise
// end the literal. CutShort stops in the middle of a string; AnArray is valid JSON of the wrong
// shape.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPermissionFileTest,
    ::testing::Values(BrokenFile{"Empty", ""}, BrokenFile{"NotJson", "allow everything"},
                      BrokenFile{"CutShort", R"({"http://127.0.0.1:8080": {"Notifications": "al)"},
                      BrokenFile{"AnArray", R"(["http://127.0.0.1:8080"])"},
                      BrokenFile{"Binary", QByteArray("\x00\xff\xfe{\x01", 5)}),
    [](const ::testing::TestParamInfo<BrokenFile>& param_info) {
        return std::string(param_info.param.name);
    });

TEST_F(PermissionStoreTest, UnknownAnswersAndFeaturesAreLeftOut) {
    // The unknown answer "maybe" and the unknown feature "Teleport" are dropped while the valid
    // Geolocation answer beside them is kept. A site whose value is not an object is dropped. None
    // of this is logged.
    write(R"({"http://127.0.0.1:8080": {"Notifications": "maybe", "Geolocation": "allow",
              "Teleport": "allow"}, "http://a.example": "allow"})");
    const PermissionStore store = open();
    expectLookups(store, {{"http://127.0.0.1:8080/", Feature::Notifications, std::nullopt},
                          {"http://127.0.0.1:8080/", Feature::Geolocation, PermissionAnswer::Allow},
                          {"http://a.example/", Feature::Geolocation, std::nullopt}});
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join('\n').toStdString();
}

TEST_F(PermissionStoreTest, UnreadableFileCountsAsEmptyAndIsLogged) {
    // chmod does not keep root from reading: the case cannot be made there.
    if (geteuid() == 0) GTEST_SKIP() << "running as root, who reads a file of mode 000";
    write(R"({"http://127.0.0.1:8080": {"Notifications": "allow"}})");
    // Mode 0 clears every permission bit, so opening the file for reading fails for anyone but
    // root.
    ASSERT_EQ(chmod(path().toLocal8Bit().constData(), 0), 0);
    const PermissionStore store = open();
    EXPECT_EQ(store.answer(QUrl("http://127.0.0.1:8080/"), Feature::Notifications), std::nullopt);
    ASSERT_EQ(m_log.size(), 1);
    EXPECT_TRUE(m_log.first().contains(path())) << m_log.first().toStdString();
}

TEST_F(PermissionStoreTest, TheFileIsReplacedWholeNeverWrittenInPlace) {
    PermissionStore store = open();
    store.remember(QUrl("http://127.0.0.1:8080/"), Feature::Notifications, PermissionAnswer::Allow);
    // A second name for the file as it is: writing in place would change what it shows.
    const QString earlier = m_folder.filePath(QStringLiteral("earlier.json"));
    // The hard link shares the file's contents. If the store wrote in place, earlier.json would
    // change; if it puts a new file in place under the same name, earlier.json keeps the old text.
    ASSERT_EQ(link(path().toLocal8Bit().constData(), earlier.toLocal8Bit().constData()), 0);
    QFile earlierFile(earlier);
    ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
    const QByteArray before = earlierFile.readAll();
    earlierFile.close();

    store.remember(QUrl("http://127.0.0.1:8080/"), Feature::Geolocation, PermissionAnswer::Refuse);

    ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlierFile.readAll(), before);
    EXPECT_EQ(open().answer(QUrl("http://127.0.0.1:8080/"), Feature::Geolocation),
              PermissionAnswer::Refuse);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(m_folder.filePath(QStringLiteral("browser"))).entryList(QDir::Files),
              QStringList{QStringLiteral("permissions.json")});
}

TEST_F(PermissionStoreTest, AFileThatCannotBeWrittenIsLoggedAndTheAnswerHoldsMeanwhile) {
    // The profile folder's place is taken by a file: no folder, no store file, even for root.
    QFile blocker(m_folder.filePath(QStringLiteral("browser")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PermissionStore store = open();
    store.remember(QUrl("http://127.0.0.1:8080/"), Feature::Notifications,
                   PermissionAnswer::Refuse);
    // The answer holds in memory even though writing failed, and the failure is logged once with
    // the file's path.
    EXPECT_EQ(store.answer(QUrl("http://127.0.0.1:8080/"), Feature::Notifications),
              PermissionAnswer::Refuse);
    ASSERT_EQ(m_log.size(), 1);
    EXPECT_TRUE(m_log.first().contains(path())) << m_log.first().toStdString();
}

}  // namespace
