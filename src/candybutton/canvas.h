#pragma once
// A button's drawing surface: the pixel buffer plus text in the control's font and pictures.
// At a device pixel ratio of 1 text and pictures are rasterised with Qt straight into the same
// pixel buffer. At any other ratio the pixel art stays in the buffer at its size in pixels; the
// first text or picture after a clear scales it smoothly onto a layer of device pixels, and text
// and pictures are drawn on that layer at device resolution, so they stay sharp.
#include <QImage>
#include <QString>
#include <memory>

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

    // A copy of the surface as an image (Format_RGB32). At a ratio other than 1 it is the
    // device layer, ratio times the size in each direction (rounded up), and carries the
    // ratio, so a painter draws it at the surface's size in pixels.
    QImage CanvasImage() const;

    // Device pixels per pixel of the surface; 1 unless set. Changing it drops the layer.
    double devicePixelRatio() const { return ratio_; }
    void setDevicePixelRatio(double ratio);

    // Besides the pixel buffer, these drop the device layer: the next text, picture or image
    // starts again from the pixel art. Pixels set after the layer was made do not reach it.
    void ClearCanvas();
    void ResizeCanvas(int width, int height);

  private:
    struct FontCache;
    class DeviceLayer;
    // The device layer made from the pixel art as it is now, if there is none yet.
    QImage& deviceLayer() const;

    FontDesc font_;
    ColorValue foreColor_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    double ratio_ = 1.0;
    FontCache* fontCache_ = nullptr;  // the QFont and metrics for font_
    std::unique_ptr<DeviceLayer> layer_;
};

}  // namespace candy
