// Placement of the picture and the caption on a face, and drawing them on the Canvas.
#include "candybutton/caption_layout.h"

#include <cstdlib>

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

constexpr int kDefaultMargin = 8;

int PressedShift(std::int32_t state) { return state == StatePressed ? 1 : 0; }

}  // namespace

int HimetricToPixels(int himetric) {
    // 2540 HiMetric units are one inch, 96 pixels.
    return RoundHalfEven(static_cast<double>(himetric) * 96.0 / 2540.0);
}

CaptionPlacement PlaceCaption(const CaptionInputs& inputs, int textWidth, int textHeight,
                              std::int32_t state) {
    const int picW = inputs.picture ? HimetricToPixels(inputs.picture->himetric.width()) : 0;
    const int picH = inputs.picture ? HimetricToPixels(inputs.picture->himetric.height()) : 0;
    const int w = RoundHalfEven(inputs.scaleWidth);
    const int h = RoundHalfEven(inputs.scaleHeight);
    const int margin = inputs.cornerRadius != 0 ? inputs.cornerRadius : kDefaultMargin;

    CaptionPlacement place;
    place.pictureWidth = picW;
    place.pictureHeight = picH;
    // The caption is centred on the control in every alignment; each operand is halved on its
    // own before the difference.
    const int centredX = std::abs(Sub(w / 2, textWidth / 2));
    switch (inputs.pictureAlignment) {
        case AlignTop:
            place.pictureX = Add(Sub(w, picW) / 2, 1);
            place.pictureY = Sub(h, Add(picH, textHeight)) / 2;
            place.textX = centredX;
            place.textY = std::abs(Sub(Add(picH / 2, h / 2), textHeight / 2));
            place.textPositionSet = true;
            break;
        case AlignBottom:
            place.pictureX = Sub(w, picW) / 2;
            place.pictureY = Sub(h, Sub(picH, textHeight)) / 2;
            place.textX = centredX;
            place.textY = std::abs(Sub(h / 2, Add(picH, textHeight) / 2));
            place.textPositionSet = true;
            break;
        case AlignLeft:
            place.pictureX = margin;
            place.pictureY = Sub(h, picH) / 2;
            place.textX = centredX;
            place.textY = std::abs(Sub(h / 2, textHeight / 2));
            place.textPositionSet = true;
            break;
        case AlignRight:
            place.pictureX = Sub(Sub(w, margin), picW);
            place.pictureY = Sub(h, picH) / 2;
            place.textX = centredX;
            place.textY = std::abs(Sub(h / 2, textHeight / 2));
            place.textPositionSet = true;
            break;
        default:
            break;  // picture at (0, 0); the caption stays where the Canvas's position is
    }

    const int shift = PressedShift(state);
    place.pictureX = Add(place.pictureX, shift);
    place.pictureY = Add(place.pictureY, shift);
    if (place.textPositionSet) {
        place.textX += shift;
        place.textY += shift;
    }
    return place;
}

void DrawCaptionAndPicture(Canvas& canvas, const CaptionInputs& inputs, std::int32_t state) {
    canvas.setForeColor(inputs.foreColor);

    int textW = 0;
    int textH = 0;
    if (!inputs.caption.isEmpty()) {
        textW = RoundHalfEven(canvas.TextWidth(inputs.caption));
        textH = RoundHalfEven(canvas.TextHeight(inputs.caption));
    }
    const CaptionPlacement place = PlaceCaption(inputs, textW, textH, state);

    if (place.textPositionSet) {
        canvas.setCurrentX(place.textX);
        canvas.setCurrentY(place.textY);
        canvas.PrintText(inputs.caption);
    } else {
        // The caption goes to the position the Canvas already holds. A pressed face prints it
        // one pixel down and right without moving that position, so repeated pressed paints
        // do not walk the caption across the face.
        const double heldX = canvas.currentX();
        const double heldY = canvas.currentY();
        const int shift = PressedShift(state);
        canvas.setCurrentX(heldX + shift);
        canvas.setCurrentY(heldY + shift);
        canvas.PrintText(inputs.caption);
        canvas.setCurrentX(heldX);
        canvas.setCurrentY(heldY);
    }

    if (inputs.picture) {
        canvas.DrawPicture(*inputs.picture, place.pictureX, place.pictureY, place.pictureWidth,
                           place.pictureHeight);
    }
}

}  // namespace candy
