// The in-memory pixel buffer of a button's drawing surface.
#include "candybutton/pixel_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "candybutton/color_helpers.h"

namespace candy {

namespace {

// The buffer the last stowed surface of this thread gave up, for the next one unstowed.
std::vector<std::uint32_t>& spareBuffer() {
    thread_local std::vector<std::uint32_t> spare;
    return spare;
}

}  // namespace

ColorValue PixelCanvas::resolveSystemColor(ColorValue color) { return translateColor(color); }

void PixelCanvas::resize(int width, int height) {
    if (m_stowed) {
        m_stowedWidth = std::max(width, 0);
        m_stowedHeight = std::max(height, 0);
        return;
    }
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_backArgb = toArgb(m_backColor);
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
                    m_backArgb);
}

void PixelCanvas::setBackColor(ColorValue color) {
    m_backColor = color;
    m_backArgb = toArgb(color);
}

void PixelCanvas::clearCanvas() {
    // A system colour may have changed since the background was chosen.
    m_backArgb = toArgb(m_backColor);
    fillPixels(m_pixels.data(), m_pixels.size(), m_backArgb);
}

void PixelCanvas::stow() {
    if (m_stowed) return;
    m_stowed = true;
    m_stowedWidth = m_width;
    m_stowedHeight = m_height;
    m_width = 0;
    m_height = 0;
    // The larger buffer stays as the spare; the other is given back.
    std::vector<std::uint32_t>& spare = spareBuffer();
    if (spare.capacity() < m_pixels.capacity()) spare.swap(m_pixels);
    m_pixels = std::vector<std::uint32_t>();
}

void PixelCanvas::unstow() {
    if (!m_stowed) {
        clearCanvas();
        return;
    }
    m_stowed = false;
    m_width = m_stowedWidth;
    m_height = m_stowedHeight;
    m_pixels.swap(spareBuffer());
    m_backArgb = toArgb(m_backColor);
    // Within the spare's room nothing is allocated; the pixels are filled once.
    m_pixels.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height));
    fillPixels(m_pixels.data(), m_pixels.size(), m_backArgb);
}

ColorValue PixelCanvas::pixel(int x, int y) const {
    std::uint32_t argb = m_backArgb;
    if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
        argb = m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                        static_cast<std::size_t>(x)];
    }
    return rgb(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
               static_cast<int>(argb & 0xFF));
}

void PixelCanvas::fillRowSpan(int y, long long x1, long long x2, std::uint32_t argb) {
    x1 = std::max(x1, 0LL);
    x2 = std::min(x2, static_cast<long long>(m_width) - 1);
    if (x1 > x2) return;
    fillPixels(m_pixels.data() + static_cast<std::ptrdiff_t>(y) * m_width + x1,
               static_cast<std::size_t>(x2 - x1 + 1), argb);
}

void PixelCanvas::drawLine(int x1, int y1, int x2, int y2, ColorValue color) {
    const std::uint32_t argb = toArgb(color);
    // 64-bit deltas: the endpoints may lie anywhere in the 32-bit range.
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    if (dx == 0 && dy == 0) return;

    // A line whose bounding box misses the surface paints nothing.
    if (std::max(x1, x2) < 0 || std::min(x1, x2) >= m_width || std::max(y1, y2) < 0 ||
        std::min(y1, y2) >= m_height) {
        return;
    }

    if (dy == 0) {
        // Horizontal: the start is painted, the end is not, in either direction.
        if (y1 < 0 || y1 >= m_height) return;
        if (dx > 0) {
            fillRowSpan(y1, x1, static_cast<long long>(x2) - 1, argb);
        } else {
            fillRowSpan(y1, static_cast<long long>(x2) + 1, x1, argb);
        }
        return;
    }

    // Bresenham stepping along the major axis, stopping before the end point.
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int sy = dy > 0 ? 1 : -1;
    long long x = x1;
    long long y = y1;
    const auto put = [&](long long px, long long py) {
        if (px >= 0 && py >= 0 && px < m_width && py < m_height) {
            m_pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(m_width) +
                     static_cast<std::size_t>(px)] = argb;
        }
    };
    if (adx >= ady) {
        long long error = 2 * ady - adx;
        for (long long step = 0; step < adx; ++step) {
            put(x, y);
            if (error > 0) {
                y += sy;
                error -= 2 * adx;
            }
            error += 2 * ady;
            x += sx;
        }
    } else {
        long long error = 2 * adx - ady;
        for (long long step = 0; step < ady; ++step) {
            put(x, y);
            if (error > 0) {
                x += sx;
                error -= 2 * ady;
            }
            error += 2 * adx;
            y += sy;
        }
    }
}

void PixelCanvas::fillBox(int x1, int y1, int x2, int y2, ColorValue color) {
    const std::uint32_t argb = toArgb(color);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), m_height - 1);
    for (int y = top; y <= bottom; ++y) {
        fillRowSpan(y, std::min(x1, x2), std::max(x1, x2), argb);
    }
}

}  // namespace candy
