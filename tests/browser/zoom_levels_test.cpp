// The zoom steps of the keys and the wheel, and the zoom store of the browser profile.
#include "browser/engine/zoom_levels.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "browser/engine/zoom_store.h"

namespace browser_test {
namespace {

// One row: a starting factor with the expected result of one step in and one step out.
struct StepCase {
    double from;
    double in;
    double out;
};

class ZoomStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepTest, StepsToTheNeighbouringLevels) {
    // Compared within 1e-9 because levels such as a third are not exact in double.
    EXPECT_NEAR(browser::zoomedIn(GetParam().from), GetParam().in, 1e-9);
    EXPECT_NEAR(browser::zoomedOut(GetParam().from), GetParam().out, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ZoomStepTest,
    ::testing::Values(StepCase{1.0, 1.1, 0.9},          // the default
                      StepCase{0.25, 1.0 / 3.0, 0.25},  // the smallest holds going out
                      StepCase{5.0, 5.0, 4.0},          // the largest holds going in
                      StepCase{0.1, 0.25, 0.25},        // below the list
                      StepCase{9.0, 5.0, 5.0},          // above the list
                      StepCase{0.95, 1.0, 0.9},         // between 90 % and 100 %
                      StepCase{1.05, 1.1, 1.0},         // between 100 % and 110 %
                      StepCase{0.9, 1.0, 0.8},          // 90 % in comes to 100 %
                      StepCase{1.1, 1.25, 1.0},         // 110 % out comes to 100 %
                      StepCase{1.0 / 3.0, 0.5, 0.25},   // a third, read back inexactly
                      StepCase{0.33333, 0.5, 0.25},     //
                      StepCase{1.1000001, 1.25, 1.0},   // a factor read back from the engine
                      StepCase{2.5, 3.0, 2.0}));

// Stepping in from 0.25 to 5.0 visits 17 levels. Stepping out from 5.0 must visit the same levels
// in reverse, compared exactly, so each step lands on the list's own values.
TEST(ZoomSteps, ThroughTheWholeListAndBack) {
    std::vector<double> up{0.25};
    while (up.back() < 5.0) up.push_back(browser::zoomedIn(up.back()));
    EXPECT_EQ(up.size(), 17u);
    std::vector<double> down{5.0};
    while (down.back() > 0.25) down.push_back(browser::zoomedOut(down.back()));
    EXPECT_EQ(std::vector<double>(down.rbegin(), down.rend()), up);
}

// Wheel deltas are fed in order, and `notches` holds what each call is expected to return.
struct WheelCase {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> notches;
};

class WheelNotchTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelNotchTest, WholeNotchesWithSmallTurnsCarried) {
    // `pending` carries the part of a turn that is smaller than a notch from one call to the next,
    // starting at zero for each case.
    int pending = 0;
    std::vector<int> notches;
    for (int delta : GetParam().deltas) notches.push_back(browser::wheelNotches(pending, delta));
    EXPECT_EQ(notches, GetParam().notches);
}

// Trace of TouchpadSmallTurns: 40 and 80 give no notch, 120 gives one and empties `pending`, and
// the last 40 gives none. In BackAndForthCancels, 60, 0 and 60 never reach a whole notch.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelNotchTest,
    ::testing::Values(WheelCase{"OneNotchUp", {120}, {1}}, WheelCase{"OneNotchDown", {-120}, {-1}},
                      WheelCase{"TwoAtOnce", {240}, {2}},
                      WheelCase{"TouchpadSmallTurns", {40, 40, 40, 40}, {0, 0, 1, 0}},
                      WheelCase{"BackAndForthCancels", {60, -60, 60}, {0, 0, 0}},
                      WheelCase{"DownAfterUp", {120, -120}, {1, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test gets its own temporary folder; the store's file sits in a subfolder that does not
// exist yet.
class ZoomStoreTest : public ::testing::Test {
  protected:
    QString path() const { return m_folder.filePath(QStringLiteral("browser/zoom.json")); }
    void writeFile(const QByteArray& content) {
        // Makes the missing subfolder first, since the file cannot be opened for writing without
        // it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path()).absolutePath()));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_folder;
};

// The inner scope ends the first store before the file is opened again, so the second store reads
// only what the first one wrote.
TEST_F(ZoomStoreTest, LevelsSurviveAReopen) {
    {
        browser::ZoomStore store(path());
        EXPECT_DOUBLE_EQ(store.level(QStringLiteral("mail.163.com")), browser::kDefaultZoom);
        EXPECT_TRUE(store.setLevel(QStringLiteral("mail.163.com"), 1.25));
        EXPECT_TRUE(store.setLevel(QStringLiteral("www.duomi.com"), 0.5));
        EXPECT_TRUE(store.setLevel(QStringLiteral("www.kankan.com"), 2.0));
        // Setting a host back to the default is a successful change and reads back as the default
        // after the reopen.
        EXPECT_TRUE(store.setLevel(QStringLiteral("www.kankan.com"), browser::kDefaultZoom));
    }
    const browser::ZoomStore reopened(path());
    EXPECT_DOUBLE_EQ(reopened.level(QStringLiteral("mail.163.com")), 1.25);
    EXPECT_DOUBLE_EQ(reopened.level(QStringLiteral("www.duomi.com")), 0.5);
    EXPECT_DOUBLE_EQ(reopened.level(QStringLiteral("www.kankan.com")), browser::kDefaultZoom);
    EXPECT_DOUBLE_EQ(reopened.level(QStringLiteral("other.example")), browser::kDefaultZoom);
}

struct BrokenCase {
    const char* name;
    QByteArray content;
};

class BrokenZoomFileTest : public ZoomStoreTest,
                           public ::testing::WithParamInterface<BrokenCase> {};

// Broken content reads as the default for any host, and the next change must succeed; the reopened
// store reading 1.5 shows the file was written afresh.
TEST_P(BrokenZoomFileTest, CountsAsEmptyAndIsReplacedOnTheNextChange) {
    writeFile(GetParam().content);
    browser::ZoomStore store(path());
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("a.example")), browser::kDefaultZoom);
    EXPECT_TRUE(store.setLevel(QStringLiteral("b.example"), 1.5));
    const browser::ZoomStore reopened(path());
    EXPECT_DOUBLE_EQ(reopened.level(QStringLiteral("b.example")), 1.5);
}

// A cut-off object, bytes that are not JSON, valid JSON with a list at the top instead of an
// object, and an empty file.
INSTANTIATE_TEST_SUITE_P(Files, BrokenZoomFileTest,
                         ::testing::Values(BrokenCase{"Truncated", R"({"a.example": 1.)"},
                                           BrokenCase{"NotJson", "\x00\xff\x12garbage"},
                                           BrokenCase{"AList", R"([1.5, 2])"},
                                           BrokenCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers above 5.0 are held at 5.0 and numbers below 0.25 at 0.25; a string or a zero is dropped,
// and the host reads the default.
TEST_F(ZoomStoreTest, LevelsOutOfRangeOrOfTheWrongTypeAreHeldOrDropped) {
    writeFile(R"({"big.example": 40, "small.example": 0.01, "text.example": "2",)"
              R"( "zero.example": 0, "ok.example": 1.75})");
    const browser::ZoomStore store(path());
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("big.example")), 5.0);
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("small.example")), 0.25);
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("text.example")), browser::kDefaultZoom);
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("zero.example")), browser::kDefaultZoom);
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("ok.example")), 1.75);
}

TEST_F(ZoomStoreTest, AnUnreadableFileCountsAsEmpty) {
    writeFile(R"({"a.example": 2})");
    // Only write permission for the owner is left, so reading must fail; a process that can still
    // read the file skips the test.
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    QFile probe(path());
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "root reads any file";
    const browser::ZoomStore store(path());
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("a.example")), browser::kDefaultZoom);
}

// A folder at the file's path: reading finds nothing and writing fails, yet the new level is kept
// in memory for this run.
TEST_F(ZoomStoreTest, AFolderInThePlaceOfTheFileCountsAsEmptyAndFailsToWrite) {
    ASSERT_TRUE(QDir().mkpath(path()));
    browser::ZoomStore store(path());
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("a.example")), browser::kDefaultZoom);
    EXPECT_FALSE(store.setLevel(QStringLiteral("a.example"), 2.0));
    EXPECT_DOUBLE_EQ(store.level(QStringLiteral("a.example")), 2.0) << "kept for this run";
}

TEST_F(ZoomStoreTest, TheFileIsReplacedWholeNotRewrittenInPlace) {
    browser::ZoomStore store(path());
    ASSERT_TRUE(store.setLevel(QStringLiteral("a.example"), 2.0));
    // A reader holding the file open keeps the version it opened: the writer puts a new file
    // in its place instead of overwriting this one.
    QFile reader(path());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    // peek() reads without moving the read position, so readAll() below returns the same bytes if
    // the opened file is unchanged.
    const QByteArray before = QFile(path()).exists() ? reader.peek(1 << 16) : QByteArray();
    ASSERT_TRUE(store.setLevel(QStringLiteral("b.example"), 3.0));
    // The reader still sees the old bytes only if the writer put a new file in place of the old
    // one instead of writing into it.
    EXPECT_EQ(reader.readAll(), before);
    EXPECT_FALSE(before.contains("b.example"));
    QFile after(path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll().contains("b.example"));
    // The folder holds only zoom.json, so the writer left no temporary file behind.
    EXPECT_EQ(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("zoom.json")})
        << "no temporary file left behind";
}

}  // namespace
}  // namespace browser_test
