// Pages that ask for a new window: when the user asked, the requested address opens in the same
// window, and only if it is a web address; nothing else opens or follows anything.
#include <QTest>

#include "browser/browser_fixture.h"

namespace browser_test {
namespace {

// A link aimed at a new window, covering the page's top-left corner.
const QByteArray kBlankLinkPage =
    "<!DOCTYPE html><html><body style='margin:0'>"
    "<a id='blank' href='/target' target='_blank' "
    "style='display:block;width:200px;height:100px;background:#cde'>open</a>"
    "</body></html>";

const QByteArray kTargetPage = "<!DOCTYPE html><html><body>target</body></html>";

// A box whose click opens, from script, the window named by the query's `open`. Pressing it
// keeps the focus where it was: on a link to /target, which must not be what is followed.
const QByteArray kScriptPopupPage =
    "<!DOCTYPE html><html><body style='margin:0'>"
    "<div id='box' style='width:200px;height:100px;background:#edc' "
    "onmousedown='event.preventDefault()' "
    "onclick=\"window.open(new URLSearchParams(location.search).get('open'), '_blank');"
    " document.title = 'asked';\">pop</div>"
    "<a id='link' href='/target' target='_blank'>link</a>"
    "<script>document.getElementById('link').focus();</script></body></html>";

// Focuses a link, then opens 1,200 pop-ups from script with no user gesture behind them.
const QByteArray kPopupStormPage =
    "<!DOCTYPE html><html><body>"
    "<a id='link' href='/target' target='_blank'>link</a>"
    "<script>document.getElementById('link').focus();"
    "var opened = 0;"
    "for (var i = 0; i < 1200; ++i) { if (window.open('/other?' + i, '_blank')) ++opened; }"
    "document.title = 'stormed ' + opened;</script></body></html>";

class NewWindowTest : public BrowserTest {
  protected:
    void SetUp() override {
        BrowserTest::SetUp();
        m_server.addPage("/blank", kBlankLinkPage);
        m_server.addPage("/popup", kScriptPopupPage);
        m_server.addPage("/storm", kPopupStormPage);
        m_server.addPage("/target", kTargetPage);
        m_server.addPage("/other", kTargetPage);
        browserWindow().show();
        ASSERT_NE(view(), nullptr);
    }
};

TEST_F(NewWindowTest, ClickedNewWindowLinkOpensInTheSameWindow) {
    ASSERT_TRUE(navigateAndWait(m_server.url("/blank")));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "blank"));
    const QRect geometryBefore = browserWindow().window()->geometry();
    const auto stateBefore = browserWindow().window()->windowState();

    clickAt(at);

    EXPECT_TRUE(waitForPage("/target"));
    EXPECT_EQ(visibleWindowCount(), 1);
    EXPECT_EQ(browserWindow().window()->geometry(), geometryBefore);
    EXPECT_EQ(browserWindow().window()->windowState(), stateBefore);
}

TEST_F(NewWindowTest, PopupStormWithoutAGestureOpensAndFollowsNothing) {
    ASSERT_TRUE(navigateAndWait(m_server.url("/storm")));
    EXPECT_EQ(eval("document.title").toString(), "stormed 0");
    // A wrongly followed request would need a moment to show.
    QTest::qWait(1500);
    EXPECT_TRUE(waitForPage("/storm")) << browserView()->url().toString().toStdString();
    EXPECT_EQ(visibleWindowCount(), 1);
}

struct PopupCase {
    const char* name;
    QString opens;  // the address the page's button asks a new window for
    QString expectedPath;
};

class ScriptPopupTest : public NewWindowTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ScriptPopupTest, ClickedButtonFollowsTheAddressItAsksFor) {
    const PopupCase& c = GetParam();
    QUrl page = m_server.url("/popup");
    page.setQuery("open=" + QString::fromLatin1(QUrl::toPercentEncoding(c.opens)));
    ASSERT_TRUE(navigateAndWait(page));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "box"));
    ASSERT_EQ(eval("document.activeElement.id").toString(), "link");

    clickAt(at);

    // The click reached the page and its script asked for a window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.title").toString() == "asked" || c.expectedPath != "/popup"; },
        kLoadTimeoutMs));
    if (c.expectedPath == "/popup") {
        // A refused request has nothing left to do; give a wrong navigation time to show.
        QTest::qWait(1500);
    }
    EXPECT_TRUE(waitForPage(c.expectedPath)) << browserView()->url().toString().toStdString();
    EXPECT_EQ(visibleWindowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptPopupTest,
    ::testing::Values(PopupCase{"RelativeWebAddress", "/other", "/other"},
                      PopupCase{"FileAddress", "file:///etc/hostname", "/popup"},
                      PopupCase{"ScriptAddress", "javascript:location='/target'", "/popup"},
                      PopupCase{"DataAddress", "data:text/html,<p>x</p>", "/popup"}),
    [](const ::testing::TestParamInfo<PopupCase>& param_info) {
        return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace browser_test
