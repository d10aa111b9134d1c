#pragma once
// A button's drawing surface: the pixel buffer plus text in the control's font and pictures.
// Text and pictures are rasterised with Qt straight into the same pixel buffer.
#include <QImage>
#include <QString>

#include "candybutton/pixel_canvas.h"
#include "candybutton/property_bag.h"

namespace candy {

class Canvas : public PixelCanvas {
public:
    Canvas();
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const FontDesc& font() const { return font_; }
    void setFont(const FontDesc& font);

    ColorValue foreColor() const { return foreColor_; }
    void setForeColor(ColorValue color) { foreColor_ = color; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Size in pixels that the text takes in the Canvas font; an empty text is 0 x 0.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Draws only the glyphs, in foreColor, with the text's top-left at (currentX, currentY).
    void PrintText(const QString& text);
    // Draws the whole picture upright, scaled to width x height, top-left at (x, y).
    void DrawPicture(const Picture& picture, int x, int y, int width, int height);

    // A copy of the surface as an image (Format_RGB32).
    QImage CanvasImage() const;

private:
    struct FontCache;
    FontDesc font_;
    ColorValue foreColor_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    FontCache* fontCache_ = nullptr;  // the QFont and metrics for font_
};

}  // namespace candy
