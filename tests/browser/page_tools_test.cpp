// The find bar, the zoom of a page and printing, on a real page of the engine (off screen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <memory>

#include "browser/engine/find_bar.h"
#include "browser/engine/page_printer.h"
#include "browser/engine/page_zoom.h"
#include "browser/engine/zoom_store.h"
#include "browser/loopback_server.h"
#include "forms/services.h"

namespace browser_test {
namespace {

// Upper bound in milliseconds on a page load, used by every wait on loadFinished.
constexpr int kLoadMs = 60000;

// The text holds "kiwi" seven times and "plum" once, the totals the find cases expect. Its last
// words are what the printed PDF is searched for.
const QByteArray kFruitPage =
    "<html><body><p>kiwi one, kiwi two, kiwi three, plum, kiwi four, kiwi five, kiwi six, "
    "kiwi seven. Tovrin printed page</p></body></html>";

// While it lives, it is installed as the message box service, so boxes the code asks for land in
// shown as "caption: text". The destructor puts the previous service back, so recorders must end
// in the reverse order they were made. Copying is deleted because two copies would both restore
// the same service.
class MessageRecorder : public forms::MessageBoxService {
  public:
    MessageRecorder() : m_previous(forms::setMessageBoxes(this)) {}
    ~MessageRecorder() override { forms::setMessageBoxes(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;
    void show(const std::string& text, const std::string& caption, forms::MessageIcon) override {
        shown.push_back(caption + ": " + text);
    }
    std::vector<std::string> shown;

  private:
    forms::MessageBoxService* m_previous;
};

class PageToolsTest : public ::testing::Test {
  protected:
    // Each test owns a fresh server, so /fruit is added again for each test.
    void SetUp() override { m_server.addPage(QStringLiteral("/fruit"), kFruitPage); }

    // The view is sized and shown before the load, so the page renders at 640×480.
    std::unique_ptr<QWebEngineView> openView(const QString& path) {
        auto view = std::make_unique<QWebEngineView>();
        view->resize(640, 480);
        view->show();
        load(*view, path);
        return view;
    }
    // The spy exists before load() is called, so an early loadFinished is not missed. Success
    // needs both the signal within kLoadMs and its ok argument set to true.
    static bool load(QWebEngineView& view, const QUrl& url) {
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.load(url);
        return loaded.wait(kLoadMs) && loaded.last().value(0).toBool();
    }
    bool load(QWebEngineView& view, const QString& path) { return load(view, m_server.url(path)); }

    LoopbackServer m_server;
};

// The find bar.

struct FindCase {
    const char* name;
    const char* text;
    int nexts;
    int previouses;
    const char* count;
    bool marked;
};

class FindBarTest : public PageToolsTest, public ::testing::WithParamInterface<FindCase> {};

// The first wait builds the label from the expected count's third character. For "3/7" it waits
// for "1/7": typing alone lands on the first match before any Return is pressed.
TEST_P(FindBarTest, CountsTheMatchesAndMarksAFieldThatFindsNothing) {
    auto view = openView(QStringLiteral("/fruit"));
    auto* bar = new browser::FindBar(view.get());
    bar->open();
    ASSERT_TRUE(bar->isVisible());
    auto* field = bar->findChild<QLineEdit*>(QStringLiteral("findText"));
    auto* count = bar->findChild<QLabel*>(QStringLiteral("findCount"));
    ASSERT_TRUE(field && count);
    QTest::keyClicks(field, QString::fromUtf8(GetParam().text));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("1/%1").arg(GetParam().count[2]),
                              10000);
    // Return steps forward and Shift+Return steps back. From 1/7, two Returns reach 3/7; seven
    // Returns pass the last match and wrap to 1/7; one Shift+Return wraps back to 7/7.
    for (int i = 0; i < GetParam().nexts; ++i) QTest::keyClick(field, Qt::Key_Return);
    for (int i = 0; i < GetParam().previouses; ++i) {
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    }
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QString::fromUtf8(GetParam().count), 10000);
    // A field that found nothing is marked with a non-empty style sheet; a field with matches must
    // have none.
    EXPECT_EQ(!field->styleSheet().isEmpty(), GetParam().marked);
}

INSTANTIATE_TEST_SUITE_P(Searches, FindBarTest,
                         ::testing::Values(FindCase{"Found", "kiwi", 2, 0, "3/7", false},
                                           FindCase{"NextWrapsAround", "kiwi", 7, 0, "1/7", false},
                                           FindCase{"PreviousWrapsToTheLast", "kiwi", 0, 1, "7/7",
                                                    false},
                                           FindCase{"OneMatch", "plum", 1, 0, "1/1", false},
                                           FindCase{"NothingMatches", "mango", 0, 0, "0/0", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageToolsTest, EscapeClosesTheBarClearsTheMarksAndGivesThePageTheFocus) {
    auto view = openView(QStringLiteral("/fruit"));
    // The view is made the active window so focus can move into the page once the bar closes.
    QApplication::setActiveWindow(view.get());
    auto* bar = new browser::FindBar(view.get());
    bar->open();
    auto* field = bar->findChild<QLineEdit*>(QStringLiteral("findText"));
    auto* count = bar->findChild<QLabel*>(QStringLiteral("findCount"));
    QTest::keyClicks(field, QStringLiteral("mango"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("0/0"), 10000);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(field->styleSheet().isEmpty());
    EXPECT_NE(QApplication::focusWidget(), field);
    // The bar opened again keeps the last text, selected, and searches it at once.
    bar->open();
    EXPECT_EQ(field->selectedText(), QStringLiteral("mango"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("0/0"), 10000);
}

// The zoom.

TEST_F(PageToolsTest, AZoomShowsItsLevelBrieflyAndTheSiteKeepsIt) {
    QTemporaryDir folder;
    // The store writes into a temporary folder, so no zoom level carries over between runs.
    browser::ZoomStore store(folder.filePath(QStringLiteral("zoom.json")));
    auto view = openView(QStringLiteral("/fruit"));
    auto* zoom = new browser::PageZoom(view.get(), store);
    // Two steps up from 1.0 reach 1.25. turn(-120), one wheel notch down, goes back one step to
    // 1.1, and the store keeps that level under the host 127.0.0.1.
    zoom->zoomIn();
    zoom->zoomIn();
    EXPECT_NEAR(view->zoomFactor(), 1.25, 1e-6);
    EXPECT_TRUE(zoom->overlay()->isVisible());
    EXPECT_EQ(zoom->overlay()->text(), QStringLiteral("125%"));
    QTRY_VERIFY_WITH_TIMEOUT(!zoom->overlay()->isVisible(), 3000);
    zoom->turn(-120);
    EXPECT_NEAR(view->zoomFactor(), 1.1, 1e-6);
    EXPECT_EQ(zoom->overlay()->text(), QStringLiteral("110%"));
    EXPECT_NEAR(store.level(QStringLiteral("127.0.0.1")), 1.1, 1e-6);

    // Another view of the same site opens at its level; a page of another site at its own.
    auto other = std::make_unique<QWebEngineView>();
    other->resize(640, 480);
    other->show();
    // The zoom applies the stored level only after the load, so the test polls for the level
    // rather than checking it at once.
    new browser::PageZoom(other.get(), store);
    ASSERT_TRUE(load(*other, m_server.url(QStringLiteral("/fruit"))));
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(other->zoomFactor() - 1.1) < 1e-6, 5000);
    QUrl elsewhere = m_server.url(QStringLiteral("/fruit"));
    // localhost reaches the same server but is a different host to the store, so the page opens at
    // 1.0.
    elsewhere.setHost(QStringLiteral("localhost"));
    ASSERT_TRUE(load(*other, elsewhere));
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(other->zoomFactor() - 1.0) < 1e-6, 5000);
    zoom->reset();
    EXPECT_NEAR(store.level(QStringLiteral("127.0.0.1")), 1.0, 1e-6);
}

// Printing.

TEST_F(PageToolsTest, PrintingToAPdfFileWritesThePageWithItsText) {
    const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfToText.isEmpty()) GTEST_SKIP() << "no pdftotext (package poppler-utils)";
    QTemporaryDir folder;
    auto view = openView(QStringLiteral("/fruit"));
    browser::PagePrinter printer(view.get());
    QPrinter target;
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    MessageRecorder boxes;
    QSignalSpy printed(&printer, &browser::PagePrinter::printed);
    // print returns true when a job starts, and false while a job is still running. printed later
    // reports whether the job succeeded.
    ASSERT_TRUE(printer.print(&target));
    EXPECT_FALSE(printer.print(&target)) << "one print at a time";
    ASSERT_TRUE(printed.wait(30000));
    EXPECT_TRUE(printed.first().value(0).toBool());
    QProcess text;
    // With "-" as the output, pdftotext writes the text to its standard output.
    text.start(pdfToText, {target.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    // The words as text, wherever the lines broke.
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(words.contains(QStringLiteral("Tovrin printed page"))) << words.toStdString();
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PageToolsTest, APrinterThatFailsSaysSoAndThePageStays) {
    auto view = openView(QStringLiteral("/fruit"));
    browser::PagePrinter printer(view.get());
    QPrinter target;
    target.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be written. The job still starts, but printed
    // reports false and exactly one box is raised, containing the expected failure words.
    target.setOutputFileName(QStringLiteral("/nonexistent-folder/for/page.pdf"));
    MessageRecorder boxes;
    QSignalSpy printed(&printer, &browser::PagePrinter::printed);
    ASSERT_TRUE(printer.print(&target));
    ASSERT_TRUE(printed.wait(30000));
    EXPECT_FALSE(printed.first().value(0).toBool());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown.front().find("无法打印"), std::string::npos);
    EXPECT_EQ(view->url(), m_server.url(QStringLiteral("/fruit")));
    // The next print is not refused as if the failed one still ran.
    QTemporaryDir folder;
    target.setOutputFileName(folder.filePath(QStringLiteral("page.pdf")));
    // After a failed job the printer takes a new one; printed.last() is the second job's result.
    EXPECT_TRUE(printer.print(&target));
    ASSERT_TRUE(printed.wait(30000));
    EXPECT_TRUE(printed.last().value(0).toBool());
}

}  // namespace
}  // namespace browser_test
