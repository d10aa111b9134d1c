#pragma once
// The size a button needs for its caption and picture: the caption layout's block plus its
// margin on every side.
#include <QSize>

#include "candybutton/caption_layout.h"

namespace tovrin::detail {

struct CaptionBlockInputs {
    int textWidth = 0;  // the caption in the button's font, whole pixels
    int textHeight = 0;
    int pictureWidth = 0;  // 0 x 0 without a picture
    int pictureHeight = 0;
    int pictureAlignment = 0;  // above, below, left, right; others: the caption alone
};

// Above or below: the picture and the caption stacked. Left or right: the caption stays
// centred, so the picture and its margin are kept clear on both sides.
QSize captionBlockSize(const CaptionBlockInputs& inputs);

}  // namespace tovrin::detail
