// Sends a paint to the renderer of the button's style.
#include "candybutton/face_renderers.h"

namespace candy {

void DrawFace(PixelCanvas& canvas, const FaceParams& params, std::int32_t state) {
    switch (params.style) {
        case 0:
            DrawStyle0(canvas, params, state);
            break;
        case 1:
            DrawStyle1(canvas, params, state);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            DrawStyle2To5(canvas, params, state);
            break;
        case 6:
            DrawStyle6(canvas, params, state);
            break;
        default:
            // No face for an unknown style.
            break;
    }
}

}  // namespace candy
