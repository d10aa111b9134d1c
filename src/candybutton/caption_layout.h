#pragma once
// Where the picture and the caption go on a face, and drawing them over the rendered face.
#include <QString>
#include <cstdint>

#include "candybutton/canvas.h"

namespace candy {

// The margin of a side picture while the button has no corner radius.
inline constexpr int kCaptionMargin = 8;

struct CaptionInputs {
    QString caption;
    PicturePtr picture;                                         // may be null
    PictureAlignment pictureAlignment = PictureAlignment::Top;  // others: picture at (0, 0)
    ColorValue foreColor = 0;
    std::int32_t cornerRadius = 0;  // m_cornerRadius; 0 means kCaptionMargin
    double scaleWidth = 0;          // the control's inner size in pixels
    double scaleHeight = 0;
};

struct CaptionPlacement {
    int pictureX = 0;
    int pictureY = 0;
    int pictureWidth = 0;  // pixels
    int pictureHeight = 0;
    bool textPositionSet = false;  // false for an alignment outside 0..3
    double textX = 0;              // CurrentX / CurrentY to use when textPositionSet
    double textY = 0;
};

// HiMetric (1/100 mm) to whole pixels at 96 pixels per inch, rounding half to even.
int himetricToPixels(int himetric);

// Pure placement arithmetic: text and picture sizes already measured and rounded.
CaptionPlacement placeCaption(const CaptionInputs& inputs, int textWidth, int textHeight,
                              std::int32_t state);

// Sets the Canvas text colour, measures, places, prints the caption (also when empty) and
// then draws the picture, so the picture covers the text where they overlap.
void drawCaptionAndPicture(Canvas& canvas, const CaptionInputs& inputs, std::int32_t state);

}  // namespace candy
