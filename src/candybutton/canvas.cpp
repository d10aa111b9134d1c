// The text and picture half of a button's drawing surface, rasterised with Qt straight into
// the PixelCanvas buffer.
#include "candybutton/canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "candybutton/color_helpers.h"
#include "candybutton/device_pixels.h"
#include "candybutton/face_upscale.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace candy {
namespace {

// Stored fonts come from Windows designs; on a desktop without them the nearest stock face
// stands in. CJK text falls back to the system's CJK face through Qt's font fallback.
void installFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    });
}

// Points are taken at 96 pixels per inch whatever the screen, so the face does not change
// between an offscreen run and a high-density display.
int pointsToPixels(double points) { return std::max(1, roundHalfEven(points * 96.0 / 72.0)); }

QColor toQColor(ColorValue color) {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
    getRgb(r, g, b, color);
    return QColor(r, g, b);
}

// A view of the pixel buffer: a painter on it writes into the buffer in place.
QImage bufferView(PixelCanvas& canvas) {
    return QImage(reinterpret_cast<uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  qsizetype{canvas.width()} * 4, QImage::Format_RGB32);
}

}  // namespace

struct Canvas::FontCache {
    std::optional<QFont> font;
    std::optional<QFontMetricsF> metrics;

    // The last text measured or printed, shaped once: a button draws the same caption on
    // every paint, and shaping costs far more than drawing the glyphs.
    struct Line {
        QList<QGlyphRun> runs;  // positions relative to the line's top-left corner
    };
    QString text;
    double width = 0;
    std::vector<Line> lines;

    // Built on first use after a font change: a font needs the application's font database.
    void ensureFont(const FontDesc& desc) {
        if (font) {
            return;
        }
        installFontSubstitutions();
        QFont f(desc.name);
        f.setPixelSize(pointsToPixels(desc.points));
        f.setWeight(static_cast<QFont::Weight>(std::clamp(desc.weight, 1, 1000)));
        f.setItalic(desc.italic);
        f.setUnderline(desc.underline);
        f.setStrikeOut(desc.strikeout);
        f.setHintingPreference(QFont::PreferFullHinting);
        font = f;
        metrics.emplace(f);
        text.clear();
        lines.clear();
    }

    // Lines are split at line feeds (a carriage return before one is dropped).
    void ensureText(const FontDesc& desc, const QString& wanted) {
        ensureFont(desc);
        if (!lines.empty() && text == wanted) {
            return;
        }
        QString plain = wanted;
        plain.remove(QLatin1Char('\r'));
        lines.clear();
        width = 0;
        for (const QString& lineText : plain.split(QLatin1Char('\n'))) {
            width = std::max(width, metrics->horizontalAdvance(lineText));
            QTextLayout layout(lineText, *font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid()) {
                line.setLineWidth(1e6);
                line.setPosition(QPointF(0, 0));
            }
            layout.endLayout();
            lines.push_back(Line{layout.glyphRuns()});
        }
        text = wanted;
    }

    // Coverage of the last printed text (0 none .. 255 full), rendered once for the text,
    // the font, the device pixel ratio and the text position's fraction of a (device) pixel;
    // a print then only blends it. Its pixels are device pixels.
    struct Coverage {
        QString text;
        double ratio = 0;
        double fractionX = -1;
        double fractionY = -1;
        int left = 0;  // top-left of the mask relative to the whole-pixel text position
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> alpha;
    };
    Coverage coverage;

    // At a ratio other than 1 the glyphs are drawn as a painter draws them on a device of that
    // ratio (a label beside the button, say): laid out in pixels, rasterised in device pixels.
    const Coverage& ensureCoverage(const FontDesc& desc, const QString& wanted, double fractionX,
                                   double fractionY, double ratio) {
        ensureText(desc, wanted);
        if (coverage.text == wanted && coverage.ratio == ratio && coverage.fractionX == fractionX &&
            coverage.fractionY == fractionY && !coverage.alpha.empty()) {
            return coverage;
        }
        // Room for overhanging glyphs (italics, accents) around the text box.
        const int pad = deviceLength(font->pixelSize() / 2 + 2, ratio);
        const double lineHeight = metrics->height();
        const int w = deviceLength(static_cast<int>(std::ceil(width)) + 1, ratio) + 2 * pad;
        const int h =
            deviceLength(
                static_cast<int>(std::ceil(lineHeight * static_cast<double>(lines.size()))),
                ratio) +
            2 * pad;
        QImage mask(w, h, QImage::Format_RGB32);
        mask.fill(Qt::black);
        mask.setDevicePixelRatio(ratio);
        {
            QPainter painter(&mask);
            painter.setPen(Qt::white);
            QPointF topLeft((pad + fractionX) / ratio, (pad + fractionY) / ratio);
            for (const Line& line : lines) {
                for (const QGlyphRun& run : line.runs) {
                    painter.drawGlyphRun(topLeft, run);
                }
                topLeft.ry() += lineHeight;
            }
        }
        // Keep only the box that holds ink.
        int inkLeft = w;
        int inkRight = -1;
        int inkTop = h;
        int inkBottom = -1;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qGreen(row[x]) != 0) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            }
        }
        coverage.text = wanted;
        coverage.ratio = ratio;
        coverage.fractionX = fractionX;
        coverage.fractionY = fractionY;
        coverage.alpha.clear();
        if (inkRight < 0) {
            coverage.width = 0;
            coverage.height = 0;
            coverage.alpha.push_back(0);  // marks the entry as built
            return coverage;
        }
        coverage.left = inkLeft - pad;
        coverage.top = inkTop - pad;
        coverage.width = inkRight - inkLeft + 1;
        coverage.height = inkBottom - inkTop + 1;
        coverage.alpha.reserve(static_cast<std::size_t>(coverage.width) * coverage.height);
        for (int y = inkTop; y <= inkBottom; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = inkLeft; x <= inkRight; ++x) {
                coverage.alpha.push_back(static_cast<std::uint8_t>(qGreen(row[x])));
            }
        }
        return coverage;
    }

    void reset() {
        metrics.reset();
        font.reset();
        text.clear();
        lines.clear();
        coverage = Coverage();
    }
};

// The device layer and the faces scaled for it.
class Canvas::DeviceLayer {
  public:
    FaceUpscaler upscaler;
    QImage image;  // null until made after a clear
};

namespace {

// Coverage of printed text, 0 none .. 255 full, row-major.
struct CoverageView {
    const std::uint8_t* alpha;
    int width;
    int height;
};

#if defined(__SSE2__)
// Columns x0 .. x1 of one row, four at a time while four remain; returns the first column left.
// Each channel gets the same sum and rounding as one pixel at a time below, (front * a +
// back * (255 - a) + 127) / 255, in 16-bit lanes; a pixel without coverage keeps its value.
int blendFourAtATime(const std::uint8_t* alpha, std::uint32_t* row, int x0, int x1,
                     const QColor& color) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i round = _mm_set1_epi16(127);
    const __m128i one = _mm_set1_epi16(1);
    const auto b = static_cast<short>(color.blue());
    const auto g = static_cast<short>(color.green());
    const auto r = static_cast<short>(color.red());
    const __m128i front = _mm_setr_epi16(b, g, r, 255, b, g, r, 255);
    const auto mixTwo = [&](__m128i back, __m128i a) {
        const __m128i sum = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(front, a), _mm_mullo_epi16(back, _mm_sub_epi16(full, a))),
            round);
        // sum / 255, exact for every sum up to 255 * 255 + 127.
        const __m128i next = _mm_add_epi16(sum, one);
        return _mm_srli_epi16(_mm_add_epi16(next, _mm_srli_epi16(next, 8)), 8);
    };
    int mx = x0;
    for (; mx + 4 <= x1; mx += 4) {
        std::uint32_t four = 0;
        std::memcpy(&four, alpha + mx, sizeof four);
        if (four == 0) continue;  // only the glyphs are drawn
        const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(a16, a16);  // a0 a0 a1 a1 a2 a2 a3 a3
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + mx));
        const __m128i low = mixTwo(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i high = mixTwo(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi32(pairs, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + mx), _mm_packus_epi16(low, high));
    }
    return mx;
}
#endif

// Blends `cover` in `color` onto a Format_RGB32 buffer with the coverage's top-left corner at
// (originX, originY): each channel moves from the pixel below toward the text colour by the
// coverage. Pixels without coverage stay as they are.
void blendCoverage(std::uint32_t* pixels, int width, int height, int originX, int originY,
                   const CoverageView& cover, const QColor& color) {
    const int foreR = color.red();
    const int foreG = color.green();
    const int foreB = color.blue();
    const std::uint32_t solid = color.rgb();
    const int x0 = std::max(0, -originX);
    const int x1 = std::min(cover.width, width - originX);
    const int y0 = std::max(0, -originY);
    const int y1 = std::min(cover.height, height - originY);
    for (int my = y0; my < y1; ++my) {
        const std::uint8_t* alpha = cover.alpha + static_cast<std::size_t>(my) * cover.width;
        std::uint32_t* row = pixels + static_cast<std::size_t>(originY + my) * width + originX;
        int mx = x0;
#if defined(__SSE2__)
        mx = blendFourAtATime(alpha, row, x0, x1, color);
#endif
        for (; mx < x1; ++mx) {
            const std::uint32_t a = alpha[mx];
            if (a == 0) {
                continue;  // only the glyphs are drawn
            }
            if (a == 255) {
                row[mx] = solid;
                continue;
            }
            const std::uint32_t p = row[mx];
            const auto mix = [a](std::uint32_t back, int front) {
                return (static_cast<std::uint32_t>(front * a) + back * (255u - a) + 127u) / 255u;
            };
            const std::uint32_t r = mix((p >> 16) & 0xFFu, foreR);
            const std::uint32_t g = mix((p >> 8) & 0xFFu, foreG);
            const std::uint32_t b = mix(p & 0xFFu, foreB);
            row[mx] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

Canvas::Canvas()
    : m_fontCache(std::make_unique<FontCache>()), m_layer(std::make_unique<DeviceLayer>()) {}

Canvas::~Canvas() = default;

void Canvas::setFont(const FontDesc& font) {
    if (font == m_font) {
        return;
    }
    m_font = font;
    m_fontCache->reset();
}

void Canvas::setDevicePixelRatio(double ratio) {
    if (!isScaledRatio(ratio)) ratio = kUnscaledRatio;
    if (ratio == m_ratio) return;
    m_ratio = ratio;
    m_layer->image = QImage();
}

void Canvas::clearCanvas() {
    PixelCanvas::clearCanvas();
    m_layer->image = QImage();
}

void Canvas::resizeCanvas(int width, int height) {
    PixelCanvas::resizeCanvas(width, height);
    m_layer->image = QImage();
}

void Canvas::stow() {
    PixelCanvas::stow();
    m_layer->image = QImage();
}

void Canvas::unstow() {
    PixelCanvas::unstow();
    m_layer->image = QImage();
}

QImage& Canvas::deviceLayer() const {
    if (m_layer->image.isNull()) {
        m_layer->image = m_layer->upscaler.upscale(bits(), width(), height(), m_ratio);
    }
    return m_layer->image;
}

double Canvas::textWidth(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    m_fontCache->ensureText(m_font, text);
    return m_fontCache->width;
}

double Canvas::textHeight(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    m_fontCache->ensureText(m_font, text);
    return m_fontCache->metrics->height() * static_cast<double>(m_fontCache->lines.size());
}

void Canvas::printText(const QString& text) {
    if (text.isEmpty() || width() <= 0 || height() <= 0) {
        return;
    }
    const double x = devicePosition(m_currentX, m_ratio);
    const double y = devicePosition(m_currentY, m_ratio);
    const double wholeX = std::floor(x);
    const double wholeY = std::floor(y);
    const FontCache::Coverage& cover =
        m_fontCache->ensureCoverage(m_font, text, x - wholeX, y - wholeY, m_ratio);
    const CoverageView view{cover.alpha.data(), cover.width, cover.height};
    const int originX = static_cast<int>(wholeX) + cover.left;
    const int originY = static_cast<int>(wholeY) + cover.top;
    const QColor fore = toQColor(m_foreColor);
    if (m_ratio == kUnscaledRatio) {
        blendCoverage(bits(), width(), height(), originX, originY, view, fore);
        return;
    }
    QImage& layer = deviceLayer();
    blendCoverage(reinterpret_cast<std::uint32_t*>(layer.bits()), layer.width(), layer.height(),
                  originX, originY, view, fore);
}

void Canvas::drawPicture(const Picture& picture, int x, int y, int width, int height) {
    if (picture.image.isNull() || width <= 0 || height <= 0 || this->width() <= 0 ||
        this->height() <= 0) {
        return;
    }
    // At a ratio other than 1 the layer carries the ratio: the box is in pixels, the picture
    // is scaled from its own pixels straight to device pixels.
    QImage view = m_ratio == kUnscaledRatio ? bufferView(*this) : QImage();
    QPainter painter(m_ratio == kUnscaledRatio ? &view : &deviceLayer());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, width, height), picture.image);
}

QImage Canvas::canvasImage() const {
    if (width() <= 0 || height() <= 0) {
        return QImage();
    }
    if (m_ratio != kUnscaledRatio) {
        return deviceLayer();  // shared until either side draws again
    }
    const QImage view(reinterpret_cast<const uchar*>(bits()), width(), height(),
                      qsizetype{width()} * 4, QImage::Format_RGB32);
    return view.copy();
}

}  // namespace candy
