// The room a caption and a picture need, by picture alignment.
#include "caption_block.h"

#include <gtest/gtest.h>

namespace tovrin::detail {
namespace {

struct BlockCase {
    CaptionBlockInputs inputs;
    QSize expected;
};

TEST(CaptionBlockTest, TheBlockPlusItsMarginsByAlignment) {
    const BlockCase cases[] = {
        {{40, 14, 0, 0, 0}, {56, 30}},     // caption alone
        {{40, 14, 32, 32, 0}, {56, 62}},   // picture above
        {{20, 14, 32, 32, 1}, {48, 62}},   // picture below, wider than the caption
        {{40, 14, 32, 32, 2}, {136, 48}},  // at the left: the centred caption keeps clear
        {{40, 14, 16, 10, 3}, {104, 30}},  // at the right, lower than the caption
        {{40, 14, 0, 0, 2}, {56, 30}},     // a side alignment without a picture
        {{40, 14, 90, 50, 7}, {90, 50}},   // unknown alignment: picture at the corner
        {{0, 0, 0, 0, 0}, {16, 16}},       // nothing at all
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.inputs.pictureAlignment);
        EXPECT_EQ(captionBlockSize(c.inputs), c.expected);
    }
}

}  // namespace
}  // namespace tovrin::detail
