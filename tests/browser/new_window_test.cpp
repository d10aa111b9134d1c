// Pages that ask for a new window: the focused link opens in the same window, and only if it
// is a web address; nothing else opens anything.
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

// A box whose click opens a window from script. Pressing it keeps the focus where it was, so
// the page decides through `focusLink` which link (if any) has the focus at that moment.
const QByteArray kScriptPopupPage =
    "<!DOCTYPE html><html><body style='margin:0'>"
    "<div id='box' style='width:200px;height:100px;background:#edc' "
    "onmousedown='event.preventDefault()' "
    "onclick=\"window.open('/other', '_blank'); document.title = 'asked';\">pop</div>"
    "<a id='link' target='_blank'>link</a>"
    "<script>"
    "var href = new URLSearchParams(location.search).get('href');"
    "if (href) { var a = document.getElementById('link'); a.href = href; a.focus(); }"
    "</script></body></html>";

class NewWindowTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        server_.addPage("/blank", kBlankLinkPage);
        server_.addPage("/popup", kScriptPopupPage);
        server_.addPage("/target", kTargetPage);
        server_.addPage("/other", kTargetPage);
        form2().Show();
        ASSERT_NE(view(), nullptr);
    }
};

TEST_F(NewWindowTest, ClickedNewWindowLinkOpensInTheSameWindow) {
    ASSERT_TRUE(navigateAndWait(server_.url("/blank")));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "blank"));
    const QRect geometryBefore = form2().window()->geometry();
    const auto stateBefore = form2().window()->windowState();

    clickAt(at);

    EXPECT_TRUE(waitForPage("/target"));
    EXPECT_EQ(VisibleWindowCount(), 1);
    EXPECT_EQ(form2().window()->geometry(), geometryBefore);
    EXPECT_EQ(form2().window()->windowState(), stateBefore);
}

struct PopupCase {
    const char* name;
    QString focusedHref;  // empty: no link has the focus; "{origin}" is the test server
    QString expectedPath;
};

class ScriptPopupTest : public NewWindowTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ScriptPopupTest, FollowsOnlyAFocusedWebLink) {
    const PopupCase& c = GetParam();
    QUrl page = server_.url("/popup");
    if (!c.focusedHref.isEmpty()) {
        QString href = c.focusedHref;
        href.replace("{origin}", server_.origin());
        page.setQuery("href=" + QString::fromLatin1(QUrl::toPercentEncoding(href)));
    }
    ASSERT_TRUE(navigateAndWait(page));
    const QPoint at(50, 30);
    ASSERT_TRUE(waitForElementAt(at, "box"));

    clickAt(at);

    // The click reached the page and its script asked for a window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return eval("document.title").toString() == "asked" || c.expectedPath != "/popup"; },
        kLoadTimeoutMs));
    if (c.expectedPath == "/popup") {
        // A refused request has nothing left to do; give a wrong navigation time to show.
        QTest::qWait(1500);
    }
    EXPECT_TRUE(waitForPage(c.expectedPath)) << webBrowser()->url().toString().toStdString();
    EXPECT_EQ(VisibleWindowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptPopupTest,
    ::testing::Values(PopupCase{"NoFocusedLink", "", "/popup"},
                      PopupCase{"FocusedWebLink", "{origin}/target", "/target"},
                      PopupCase{"FocusedFileLink", "file:///etc/hostname", "/popup"},
                      PopupCase{"FocusedScriptLink", "javascript:location='/target'", "/popup"},
                      PopupCase{"FocusedDataLink", "data:text/html,<p>x</p>", "/popup"}),
    [](const ::testing::TestParamInfo<PopupCase>& param_info) {
        return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace browser_test
