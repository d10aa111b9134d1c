// The text and picture half of a button's drawing surface, rasterised with Qt straight into
// the PixelCanvas buffer.
#include "candybutton/canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <mutex>
#include <optional>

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

QStringList SplitLines(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    return plain.split(QLatin1Char('\n'));
}

}  // namespace

struct Canvas::FontCache {
    std::optional<QFont> font;
    std::optional<QFontMetricsF> metrics;

    // Built on first use after a font change: a font needs the application's font database.
    void ensure(const FontDesc& desc) {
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
    }
    void reset() {
        metrics.reset();
        font.reset();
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
    fontCache_->ensure(font_);
    double widest = 0;
    for (const QString& line : SplitLines(text)) {
        widest = std::max(widest, fontCache_->metrics->horizontalAdvance(line));
    }
    return widest;
}

double Canvas::TextHeight(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    fontCache_->ensure(font_);
    return fontCache_->metrics->height() * SplitLines(text).size();
}

void Canvas::PrintText(const QString& text) {
    if (text.isEmpty() || width() <= 0 || height() <= 0) {
        return;
    }
    fontCache_->ensure(font_);
    // A view of the pixel buffer: the painter writes into it in place.
    QImage view(reinterpret_cast<uchar*>(bits()), width(), height(), width() * 4,
                QImage::Format_RGB32);
    QPainter painter(&view);
    painter.setFont(*fontCache_->font);
    painter.setPen(ToQColor(foreColor_));
    const double lineHeight = fontCache_->metrics->height();
    double baseline = currentY_ + fontCache_->metrics->ascent();
    for (const QString& line : SplitLines(text)) {
        painter.drawText(QPointF(currentX_, baseline), line);
        baseline += lineHeight;
    }
}

void Canvas::DrawPicture(const Picture& picture, int x, int y, int width, int height) {
    if (picture.image.isNull() || width <= 0 || height <= 0 || this->width() <= 0 ||
        this->height() <= 0) {
        return;
    }
    QImage view(reinterpret_cast<uchar*>(bits()), this->width(), this->height(), this->width() * 4,
                QImage::Format_RGB32);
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
