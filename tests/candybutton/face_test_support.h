#pragma once
// Shared fixtures of the face renderer tests: the launcher's colours, faces rendered on a
// surface of their own size, and colours as (red, green, blue) triples.
#include <array>
#include <initializer_list>
#include <set>
#include <utility>

#include "candybutton/color_helpers.h"
#include "candybutton/face_renderers.h"

namespace candy::test {

using Triple = std::array<int, 3>;

inline Triple toTriple(ColorValue color) {
    std::int32_t r, g, b;
    getRgb(r, g, b, color);
    return {r, g, b};
}

// A surface background that no face colour equals, so painted pixels can be told apart.
inline constexpr ColorValue kUntouched = rgb(1, 2, 3);

// The corner radius the region builder gives each style.
inline std::int32_t radiusForStyle(int style, int width, int height) {
    switch (style) {
        case 2:
        case 4:
        case 5:
            return clampValue(height / 2, 0, width / 2);
        case 3:
            return 12;
        case 6:
            return clampValue(height / 3, 0, width / 3);
        default:
            return 0;
    }
}

// The launcher's green colours, borderBrightness 0.
inline FaceParams launcherParams(int style, int width, int height) {
    FaceParams params;
    params.style = static_cast<ButtonStyle>(style);
    params.colorButtonUp = rgb(0, 128, 0);
    params.colorButtonHover = rgb(0, 160, 0);
    params.colorButtonDown = rgb(0, 192, 0);
    params.colorBright = rgb(0, 255, 0);
    params.borderBrightness = 0;
    params.cornerRadius = radiusForStyle(style, width, height);
    params.scaleWidth = width;
    params.scaleHeight = height;
    params.parentBackColor = kSystemButtonFace;
    return params;
}

inline PixelCanvas renderFace(const FaceParams& params, std::int32_t state,
                              ColorValue back = kUntouched) {
    PixelCanvas canvas;
    canvas.setBackColor(back);
    canvas.resizeCanvas(params.scaleWidth, params.scaleHeight);
    drawFace(canvas, params, state);
    return canvas;
}

// Positions whose colour differs from the surface background.
inline std::set<std::pair<int, int>> paintedSet(const PixelCanvas& canvas) {
    std::set<std::pair<int, int>> painted;
    const ColorValue back = translateColor(canvas.backColor());
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != back) painted.insert({x, y});
        }
    }
    return painted;
}

// One row of a window region: columns first..last of rows fromRow..toRow.
struct RegionRows {
    int fromRow, toRow, first, last;
};

// The pixels of the listed rows and of their mirror images about the middle row.
inline std::set<std::pair<int, int>> mirroredRegion(int bottom,
                                                    std::initializer_list<RegionRows> rows) {
    std::set<std::pair<int, int>> region;
    for (const RegionRows& r : rows) {
        for (int y = r.fromRow; y <= r.toRow; ++y) {
            for (int x = r.first; x <= r.last; ++x) {
                region.insert({x, y});
                region.insert({x, bottom - y});
            }
        }
    }
    return region;
}

inline bool samePixels(const PixelCanvas& a, const PixelCanvas& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
        }
    }
    return true;
}

}  // namespace candy::test
