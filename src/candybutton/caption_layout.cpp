// Placement of the picture and the caption on a face, and drawing them on the Canvas.
#include "candybutton/caption_layout.h"

#include <cstdlib>

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

int pressedShift(std::int32_t state) { return state == StatePressed ? 1 : 0; }

}  // namespace

int himetricToPixels(int himetric) {
    // 2540 HiMetric units are one inch, 96 pixels.
    return roundHalfEven(static_cast<double>(himetric) * 96.0 / 2540.0);
}

CaptionPlacement placeCaption(const CaptionInputs& inputs, int textWidth, int textHeight,
                              std::int32_t state) {
    const int picW = inputs.picture ? himetricToPixels(inputs.picture->himetric.width()) : 0;
    const int picH = inputs.picture ? himetricToPixels(inputs.picture->himetric.height()) : 0;
    const int w = roundHalfEven(inputs.scaleWidth);
    const int h = roundHalfEven(inputs.scaleHeight);
    const int margin = inputs.cornerRadius != 0 ? inputs.cornerRadius : kCaptionMargin;

    CaptionPlacement place;
    place.pictureWidth = picW;
    place.pictureHeight = picH;
    // The caption is centred on the control in every alignment; each operand is halved on its
    // own before the difference.
    const int centredX = std::abs(sub(w / 2, textWidth / 2));
    switch (inputs.pictureAlignment) {
        case PictureAlignment::Top:
            place.pictureX = add(sub(w, picW) / 2, 1);
            place.pictureY = sub(h, add(picH, textHeight)) / 2;
            place.textX = centredX;
            place.textY = std::abs(sub(add(picH / 2, h / 2), textHeight / 2));
            place.textPositionSet = true;
            break;
        case PictureAlignment::Bottom:
            place.pictureX = sub(w, picW) / 2;
            place.pictureY = sub(h, sub(picH, textHeight)) / 2;
            place.textX = centredX;
            place.textY = std::abs(sub(h / 2, add(picH, textHeight) / 2));
            place.textPositionSet = true;
            break;
        case PictureAlignment::Left:
            place.pictureX = margin;
            place.pictureY = sub(h, picH) / 2;
            place.textX = centredX;
            place.textY = std::abs(sub(h / 2, textHeight / 2));
            place.textPositionSet = true;
            break;
        case PictureAlignment::Right:
            place.pictureX = sub(sub(w, margin), picW);
            place.pictureY = sub(h, picH) / 2;
            place.textX = centredX;
            place.textY = std::abs(sub(h / 2, textHeight / 2));
            place.textPositionSet = true;
            break;
    }
    // Any other number: picture at (0, 0); the caption stays where the Canvas's position is.

    const int shift = pressedShift(state);
    place.pictureX = add(place.pictureX, shift);
    place.pictureY = add(place.pictureY, shift);
    if (place.textPositionSet) {
        place.textX += shift;
        place.textY += shift;
    }
    return place;
}

void drawCaptionAndPicture(Canvas& canvas, const CaptionInputs& inputs, std::int32_t state) {
    canvas.setForeColor(inputs.foreColor);

    int textW = 0;
    int textH = 0;
    if (!inputs.caption.isEmpty()) {
        textW = roundHalfEven(canvas.textWidth(inputs.caption));
        textH = roundHalfEven(canvas.textHeight(inputs.caption));
    }
    const CaptionPlacement place = placeCaption(inputs, textW, textH, state);

    if (place.textPositionSet) {
        canvas.setCurrentX(place.textX);
        canvas.setCurrentY(place.textY);
        canvas.printText(inputs.caption);
    } else {
        // The caption goes to the position the Canvas already holds. A pressed face prints it
        // one pixel down and right without moving that position, so repeated pressed paints
        // do not walk the caption across the face.
        const double heldX = canvas.currentX();
        const double heldY = canvas.currentY();
        const int shift = pressedShift(state);
        canvas.setCurrentX(heldX + shift);
        canvas.setCurrentY(heldY + shift);
        canvas.printText(inputs.caption);
        canvas.setCurrentX(heldX);
        canvas.setCurrentY(heldY);
    }

    if (inputs.picture) {
        canvas.drawPicture(*inputs.picture, place.pictureX, place.pictureY, place.pictureWidth,
                           place.pictureHeight);
    }
}

}  // namespace candy
