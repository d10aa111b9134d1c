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
#include <mutex>
#include <optional>
#include <vector>

#include "candybutton/color_helpers.h"

namespace candy {
namespace {

// Stored fonts come from Windows designs; on a desktop without them the nearest stock face
// stands in. CJK text falls back to the system's CJK face through Qt's font fallback.
void InstallFontSubstitutions() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
    });
}

// Points are taken at 96 pixels per inch whatever the screen, so the face does not change
// between an offscreen run and a high-density display.
int PointsToPixels(double points) { return std::max(1, RoundHalfEven(points * 96.0 / 72.0)); }

QColor ToQColor(ColorValue color) {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
    GetRGB(r, g, b, color);
    return QColor(r, g, b);
}

// A view of the pixel buffer: a painter on it writes into the buffer in place.
QImage BufferView(PixelCanvas& canvas) {
    return QImage(reinterpret_cast<uchar*>(canvas.bits()), canvas.width(), canvas.height(),
                  canvas.width() * 4, QImage::Format_RGB32);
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
        InstallFontSubstitutions();
        QFont f(desc.name);
        f.setPixelSize(PointsToPixels(desc.points));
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

    void reset() {
        metrics.reset();
        font.reset();
        text.clear();
        lines.clear();
    }
};

Canvas::Canvas() : fontCache_(new FontCache) {}

Canvas::~Canvas() { delete fontCache_; }

void Canvas::setFont(const FontDesc& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    fontCache_->reset();
}

double Canvas::TextWidth(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    fontCache_->ensureText(font_, text);
    return fontCache_->width;
}

double Canvas::TextHeight(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    fontCache_->ensureText(font_, text);
    return fontCache_->metrics->height() * static_cast<double>(fontCache_->lines.size());
}

void Canvas::PrintText(const QString& text) {
    if (text.isEmpty() || width() <= 0 || height() <= 0) {
        return;
    }
    fontCache_->ensureText(font_, text);
    QImage view = BufferView(*this);
    QPainter painter(&view);
    painter.setPen(ToQColor(foreColor_));
    const double lineHeight = fontCache_->metrics->height();
    QPointF topLeft(currentX_, currentY_);
    for (const FontCache::Line& line : fontCache_->lines) {
        for (const QGlyphRun& run : line.runs) {
            painter.drawGlyphRun(topLeft, run);
        }
        topLeft.ry() += lineHeight;
    }
}

void Canvas::DrawPicture(const Picture& picture, int x, int y, int width, int height) {
    if (picture.image.isNull() || width <= 0 || height <= 0 || this->width() <= 0 ||
        this->height() <= 0) {
        return;
    }
    QImage view = BufferView(*this);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, width, height), picture.image);
}

QImage Canvas::CanvasImage() const {
    if (width() <= 0 || height() <= 0) {
        return QImage();
    }
    const QImage view(reinterpret_cast<const uchar*>(bits()), width(), height(), width() * 4,
                      QImage::Format_RGB32);
    return view.copy();
}

}  // namespace candy
