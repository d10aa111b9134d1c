#pragma once
// Drawing steps shared by the flat faces of styles 0 and 1.
#include <cstdint>

#include "candybutton/face_renderers.h"

namespace candy {

// Fills (0, 0)..(right, bottom) with the container's BackColor; skipped when it has none.
void fillParentBackColor(PixelCanvas& canvas, const FaceParams& params, std::int32_t right,
                         std::int32_t bottom);

// start + (end - start) * t per channel, as (t * e + s) - (t * s) in double precision rounded
// half to even; t is not clamped.
ColorValue rampColor(ColorValue start, ColorValue end, double t);

// One horizontal line per i in first..last on row i + rowOffset, from x1 (painted) to x2 (not),
// in the colour start + (end - start) * i / divisor, rounded half to even per channel. The
// ratio is not clamped. A divisor of 0 paints nothing.
void drawGradientBand(PixelCanvas& canvas, std::int32_t first, std::int32_t last,
                      std::int32_t divisor, ColorValue start, ColorValue end,
                      std::int32_t rowOffset, std::int32_t x1, std::int32_t x2);

// The one-pixel outline of (0, 0)..(right, bottom) with the four corners cut: corner pixels,
// diagonals and edges in their colours; the extreme corner pixels are left alone.
// leftPixelFirst sets the top-left corner pixels in the order (0, 1), (1, 0).
void drawRoundedOutline(PixelCanvas& canvas, std::int32_t right, std::int32_t bottom,
                        ColorValue corner, ColorValue diagonal, ColorValue edge,
                        bool leftPixelFirst = false);

}  // namespace candy
