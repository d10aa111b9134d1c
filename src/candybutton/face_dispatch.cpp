// Sends a paint to the renderer of the button's style.
#include "candybutton/face_renderers.h"

namespace candy {

void drawFace(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    // A style number without a face matches no case and paints nothing.
    switch (params.style) {
        case ButtonStyle::Raised:
            drawStyle0(canvas, params, state);
            break;
        case ButtonStyle::Flat:
            drawStyle1(canvas, params, state);
            break;
        case ButtonStyle::Candy2:
        case ButtonStyle::Candy3:
        case ButtonStyle::Candy4:
        case ButtonStyle::Candy5:
            drawStyle2To5(canvas, params, state);
            break;
        case ButtonStyle::Rimmed:
            drawStyle6(canvas, params, state);
            break;
    }
}

}  // namespace candy
