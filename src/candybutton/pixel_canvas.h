#pragma once
// The pixel half of a button's drawing surface: an in-memory 32-bit buffer where a single
// pixel write is an index and a store. Renderers draw through nothing else. The text and
// picture half lives in Canvas (canvas.h), which builds on this class.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "candybutton/button_types.h"

namespace candy {

// Sets count pixels from first on to argb. A long stretch is filled by doubling copies: the
// library's block copy moves far more at a time than the loop a fill compiles to.
inline void fillPixels(std::uint32_t* first, std::size_t count, std::uint32_t argb) {
    constexpr std::size_t kSeed = 32;
    const std::size_t seed = count < kSeed ? count : kSeed;
    for (std::size_t i = 0; i < seed; ++i) first[i] = argb;
    for (std::size_t done = seed; done < count;) {
        const std::size_t step = done < count - done ? done : count - done;
        std::memcpy(first + done, first, step * sizeof(std::uint32_t));
        done += step;
    }
}

class PixelCanvas {
  public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height) { resize(width, height); }

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Sets one pixel; positions outside the surface are ignored. System colours are resolved.
    void setPixel(int x, int y, ColorValue color) {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_width) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(m_height)) {
            return;
        }
        m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                 static_cast<std::size_t>(x)] = toArgb(color);
    }
    // One-pixel line from (x1, y1) to (x2, y2): the start point is painted, the end point not.
    void drawLine(int x1, int y1, int x2, int y2, ColorValue color);
    // Fills the box with corners (x1, y1) and (x2, y2), both corners included; clipped.
    void fillBox(int x1, int y1, int x2, int y2, ColorValue color);

    // Every pixel returns to the background colour.
    void clearCanvas();
    void resizeCanvas(int width, int height) { resize(width, height); }

    // A button's surface is only drawn on while it paints, and is all background in between.
    // stow() hands the buffer to the thread's spare and leaves a surface of 0 x 0 that keeps
    // its size for later; unstow() gives the size back, with the spare's buffer (new room only
    // when another surface has it) cleared to the background. Buttons painted in turn so paint
    // into memory still in the cache, and a button at rest holds no pixels. Resizing a stowed
    // surface changes the size it gets back; unstowing one that is not stowed clears it.
    void stow();
    void unstow();
    bool isStowed() const { return m_stowed; }
    ColorValue backColor() const { return m_backColor; }
    void setBackColor(ColorValue color);

    // 0x00BBGGRR of the pixel at (x, y); the background colour outside the surface.
    ColorValue pixel(int x, int y) const;
    // Raw pixels, row-major, each 0xFFRRGGBB (ready for a QImage::Format_RGB32 view).
    const std::uint32_t* bits() const { return m_pixels.data(); }
    std::uint32_t* bits() { return m_pixels.data(); }

    // 0xFFRRGGBB of a colour value, a system colour resolved to its current value.
    static std::uint32_t toArgb(ColorValue color) {
        if (isSystemColor(color)) color = resolveSystemColor(color);
        return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    }

  private:
    static ColorValue resolveSystemColor(ColorValue color);
    void resize(int width, int height);
    // Fills columns x1..x2 (clipped, x1 <= x2) of row y, which lies on the surface.
    void fillRowSpan(int y, long long x1, long long x2, std::uint32_t argb);

    int m_width = 0;
    int m_height = 0;
    // The size a stowed surface gets back.
    int m_stowedWidth = 0;
    int m_stowedHeight = 0;
    bool m_stowed = false;
    ColorValue m_backColor = kSystemButtonFace;
    std::uint32_t m_backArgb = 0xFFF0F0F0u;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace candy
