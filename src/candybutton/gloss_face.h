#pragma once
// The candy face of styles 2 to 5: outline ring, gloss zone, body glow and end shadows.
#include <cstdint>

#include "candybutton/face_cache.h"
#include "candybutton/face_renderers.h"

namespace candy {

// The geometry that tells the four candy styles apart.
struct GlossParams {
    std::int32_t glossBasePct = 0;   // percentage added to the gloss colour's mix
    std::int32_t glossSlopePct = 0;  // gloss mix gained per radius of depth
    std::int32_t glossLeft = 0;      // the gloss zone's rounded rectangle
    std::int32_t glossTop = 0;
    std::int32_t glossRadius = 0;
    std::int32_t glossHeight = 0;
    std::int32_t glossWidth = 0;
    std::int32_t glowSpreadX = 0;  // horizontal spread of the body glow (100: no fade)
    std::int32_t glowSpreadY = 0;  // vertical spread of the body glow
};

// The parameters of style 2, 3, 4 or 5 for a corner radius, Canvas width and control height;
// every field 0 for any other style. Style 3 needs a height other than 0.
GlossParams makeGlossParams(ButtonStyle style, std::int32_t radius, std::int32_t canvasWidth,
                            std::int32_t scaleHeight);

// Paints the face in the base colour over columns 0..right and rows 0..bottom; reads the
// corner radius, borderBrightness and colorBright from params. right and bottom must be at
// least 1 (the glow factors divide by them). The surface pixels written are told to recorder,
// when there is one.
void paintGlossFace(PixelCanvas& canvas, std::int32_t originX, std::int32_t originY,
                    std::int32_t right, std::int32_t bottom, ColorValue base,
                    const GlossParams& gloss, const FaceParams& params,
                    FaceRecorder* recorder = nullptr);

}  // namespace candy
