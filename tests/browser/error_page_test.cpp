// A page that cannot be loaded is replaced by one saying where and why, with nothing of the
// address or the reason taken as markup.
#include "browser/engine/error_page.h"

#include <QTest>

#include "browser/browser_fixture.h"

namespace browser_test {
namespace {

using ErrorPageTest = BrowserTest;

// closedPortUrl gives an address whose port has no listener, so the load is refused. The test
// polls until the error page's `address` element exists, then compares its text with the decoded
// display form of the address.
TEST_F(ErrorPageTest, RefusedConnectionShowsTheAddressAndTheReason) {
    const QUrl address = closedPortUrl("/missing");
    browserWindow().show();
    browserWindow().navigate(address.toString());

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !eval("document.getElementById('address')").isNull(); }, kLoadTimeoutMs));
    EXPECT_EQ(eval("document.getElementById('address').textContent").toString(),
              address.toDisplayString());
    EXPECT_FALSE(eval("document.getElementById('reason').textContent").toString().isEmpty());
}

// One markup case: an address and a reason, each carrying text that would become markup if it were
// inserted unescaped.
struct EscapeCase {
    const char* name;
    QUrl address;
    QString reason;
};

class ErrorPageMarkupTest : public ::testing::TestWithParam<EscapeCase> {};

// With quotes escaped, `"x="` from the reason cannot appear: toHtmlEscaped turns `"` into &quot;
// and `<` into &lt;. The last check makes sure the whole reason is still there in that escaped
// form.
TEST_P(ErrorPageMarkupTest, AddressAndReasonStayText) {
    const QString html = browser::errorPageHtml(GetParam().address, GetParam().reason);
    EXPECT_FALSE(html.contains("<script")) << html.toStdString();
    EXPECT_FALSE(html.contains("<img")) << html.toStdString();
    EXPECT_FALSE(html.contains("\"x=\"")) << html.toStdString();
    // The reason keeps every character, escaped.
    EXPECT_TRUE(html.contains(GetParam().reason.toHtmlEscaped())) << html.toStdString();
}

// TolerantMode lets the raw angle brackets into the query. %252%251 encodes %2%1, so both the
// address and the reason carry arg()-style placeholders.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorPageMarkupTest,
    ::testing::Values(
        EscapeCase{"ScriptInQuery",
                   QUrl("http://127.0.0.1:1/a?q=<script>alert(1)</script>", QUrl::TolerantMode),
                   "refused"},
        EscapeCase{"MarkupInFragment", QUrl("http://127.0.0.1:1/#\"><img src=x>"), "refused"},
        EscapeCase{"MarkupInReason", QUrl("http://127.0.0.1:1/"), "<img src=x onerror=\"x=\">"},
        EscapeCase{"PlaceholdersInAddress", QUrl("http://127.0.0.1:1/%252%251"), "%1 %2"}),
    [](const ::testing::TestParamInfo<EscapeCase>& param_info) {
        return std::string(param_info.param.name);
    });

}  // namespace
}  // namespace browser_test
