// The rules behind a hostile page's storms and a dying renderer, without a browser.
#include <gtest/gtest.h>

#include "browser/engine/dialog_flood.h"
#include "browser/engine/renderer_end_policy.h"

namespace browser_test {
namespace {

using browser::DialogFlood;
using browser::RendererEndResponse;
using browser::respondToRendererEnd;

TEST(DialogFloodTest, ThirdDialogInQuickSuccessionOffersToStopThem) {
    DialogFlood flood;
    // Each opens `gap` ms after the previous one closed; whether it offers the choice.
    const struct {
        qint64 gap;
        bool offers;
    } dialogs[] = {
        {0, false},    {10, false},  {10, true},    {10, true},  // the storm goes on
        {5000, false}, {999, false}, {1000, false},              // slow again: counted afresh
        {0, false},    {0, true},
    };
    qint64 now = 0;
    int index = 0;
    for (const auto& d : dialogs) {
        now += d.gap;
        EXPECT_EQ(flood.opening(now), d.offers) << "dialog " << index++;
        now += 1;
        flood.closed(now);
    }
}

TEST(DialogFloodTest, StopLastsUntilTheNextDocument) {
    DialogFlood flood;
    EXPECT_FALSE(flood.stopped());
    flood.stop();
    EXPECT_TRUE(flood.stopped());
    flood.reset();
    EXPECT_FALSE(flood.stopped());
    EXPECT_FALSE(flood.opening(0));
}

TEST(RendererEndPolicyTest, ReloadsOnceThenShowsWhatHappened) {
    const struct {
        bool normalEnd;
        std::optional<qint64> sinceAutoReload;
        RendererEndResponse response;
    } cases[] = {
        {true, std::nullopt, RendererEndResponse::Nothing},
        {true, 10, RendererEndResponse::Nothing},
        {false, std::nullopt, RendererEndResponse::Reload},
        {false, 0, RendererEndResponse::ShowCrashPage},
        {false, browser::kRendererCrashWindowMs - 1, RendererEndResponse::ShowCrashPage},
        {false, browser::kRendererCrashWindowMs, RendererEndResponse::Reload},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(respondToRendererEnd(c.normalEnd, c.sinceAutoReload), c.response)
            << c.normalEnd << " " << c.sinceAutoReload.value_or(-1);
    }
}

}  // namespace
}  // namespace browser_test
