#pragma once
// The face of style 6: dark outline, body shaded toward colorBright at the top and bottom,
// and a near-white crescent of light under the top edge.
#include <cstdint>

#include "candybutton/face_cache.h"
#include "candybutton/face_renderers.h"

namespace candy {

// Paints the face in the base colour over columns 0..right and rows 0..bottom; reads the
// corner radius and colorBright from params. bottom must not be 0 (the shade divides by it).
// The surface pixels written are told to recorder, when there is one.
void paintRimFace(PixelCanvas& canvas, std::int32_t originX, std::int32_t originY,
                  std::int32_t right, std::int32_t bottom, ColorValue base,
                  const FaceParams& params, FaceRecorder* recorder = nullptr);

}  // namespace candy
