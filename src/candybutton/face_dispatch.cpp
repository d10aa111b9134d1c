// Sends a paint to the renderer of the button's style.
#include "candybutton/face_renderers.h"

namespace candy {

void drawFace(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    switch (params.style) {
        case 0:
            drawStyle0(canvas, params, state);
            break;
        case 1:
            drawStyle1(canvas, params, state);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            drawStyle2To5(canvas, params, state);
            break;
        case 6:
            drawStyle6(canvas, params, state);
            break;
        default:
            // No face for an unknown style.
            break;
    }
}

}  // namespace candy
