// Which addresses handed over by a page the browser follows.
#include "browser/engine/link_policy.h"

#include <gtest/gtest.h>

namespace browser_test {
namespace {

// `href` is a QVariant because a page may hand over something other than text, or nothing at all.
// `followed` is the expected outcome.
struct LinkCase {
    const char* name;
    QVariant href;
    bool followed;
};

class LinkPolicyTest : public ::testing::TestWithParam<LinkCase> {};

// A followed link must come back as the same address that QUrl builds from the given text.
TEST_P(LinkPolicyTest, OnlyWebAddressesAreFollowed) {
    const auto url = browser::followableLink(GetParam().href);
    EXPECT_EQ(url.has_value(), GetParam().followed);
    if (url) {
        EXPECT_EQ(*url, QUrl(GetParam().href.toString()));
    }
}

// Only http and https addresses with a host pass, and the scheme may be upper case. file (with or
// without a host), javascript, data and ftp are refused, as are http with no host, a relative
// path, empty text, a number and a missing value.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkPolicyTest,
    ::testing::Values(LinkCase{"Http", QString("http://127.0.0.1:8080/a?b=c#d"), true},
                      LinkCase{"Https", QString("https://mail.example/#163"), true},
                      LinkCase{"UpperCaseScheme", QString("HTTP://127.0.0.1/x"), true},
                      LinkCase{"File", QString("file:///etc/hostname"), false},
                      LinkCase{"FileHost", QString("file://host/etc/hostname"), false},
                      LinkCase{"Script", QString("javascript:alert(1)"), false},
                      LinkCase{"Data", QString("data:text/html,<p>x</p>"), false},
                      LinkCase{"Ftp", QString("ftp://127.0.0.1/x"), false},
                      LinkCase{"NoHost", QString("http:///etc/hostname"), false},
                      LinkCase{"Relative", QString("/target"), false},
                      LinkCase{"Empty", QString(""), false},
                      LinkCase{"NotText", QVariant(42), false},
                      LinkCase{"Missing", QVariant(), false}),
    [](const ::testing::TestParamInfo<LinkCase>& param_info) {
        return std::string(param_info.param.name);
    });

// newWindowDestination also requires a user-started request. The same http address is refused when
// `userInitiated` is false, and about:blank, script and file addresses are refused even when the
// user started them.
TEST(NewWindowDestinationTest, OnlyUserStartedRequestsForWebAddressesLeadAnywhere) {
    const struct {
        const char* url;
        bool userInitiated;
        bool followed;
    } cases[] = {
        {"http://127.0.0.1:8080/a?b=c#d", true, true},
        {"https://mail.example/x", true, true},
        {"http://127.0.0.1:8080/a", false, false},
        {"file:///etc/hostname", true, false},
        {"javascript:location='/x'", true, false},
        {"about:blank", true, false},
        {"", true, false},
    };
    // A failing case's message names its address and flag, because all the cases share one test.
    for (const auto& c : cases) {
        const auto url = browser::newWindowDestination(QUrl(c.url), c.userInitiated);
        EXPECT_EQ(url.has_value(), c.followed) << c.url << " " << c.userInitiated;
        if (url) {
            EXPECT_EQ(*url, QUrl(c.url));
        }
    }
}

}  // namespace
}  // namespace browser_test
