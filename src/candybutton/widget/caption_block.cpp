/*
 * Computes the pixel size a button's caption and picture need for the chosen alignment, margins
 * included. With margin m, a 40x12 caption and a 16x16 picture on the left give a width of
 * 40+2(m+16+m) and a height of 16+2m.
 */
#include "caption_block.h"

#include <algorithm>

namespace tovrin::detail {

QSize captionBlockSize(const CaptionBlockInputs& in) {
    constexpr int kMargin = candy::kCaptionMargin;
    switch (in.pictureAlignment) {
        case 0:
        case 1:
            return {std::max(in.textWidth, in.pictureWidth) + 2 * kMargin,
                    in.textHeight + in.pictureHeight + 2 * kMargin};
        case 2:
        case 3: {
            // With no picture the side is 0, so only the caption's margins remain.
            const int side = in.pictureWidth > 0 ? in.pictureWidth + kMargin : 0;
            return {in.textWidth + 2 * (kMargin + side),
                    std::max(in.textHeight, in.pictureHeight) + 2 * kMargin};
        }
        default:
            // The picture stands at the top-left corner.
            return {std::max(in.textWidth + 2 * kMargin, in.pictureWidth),
                    std::max(in.textHeight + 2 * kMargin, in.pictureHeight)};
    }
}

}  // namespace tovrin::detail
