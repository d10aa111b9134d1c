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

    const FontDesc& font() const { return m_font; }
    void setFont(const FontDesc& font);

    ColorValue foreColor() const { return m_foreColor; }
    void setForeColor(ColorValue color) { m_foreColor = color; }

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // Size in pixels that the text takes in the Canvas font; an empty text is 0 x 0.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    // Draws only the glyphs, in foreColor, with the text's top-left at (currentX, currentY).
    void printText(const QString& text);
    // Draws the whole picture upright, scaled to width x height, top-left at (x, y).
    void drawPicture(const Picture& picture, int x, int y, int width, int height);

    // A copy of the surface as an image (Format_RGB32). At a ratio other than 1 it is the
    // device layer, ratio times the size in each direction (rounded up), and carries the
    // ratio, so a painter draws it at the surface's size in pixels.
    QImage canvasImage() const;

    // Device pixels per pixel of the surface; 1 unless set. Changing it drops the layer.
    double devicePixelRatio() const { return m_ratio; }
    void setDevicePixelRatio(double ratio);

    // Besides the pixel buffer, these drop the device layer: the next text, picture or image
    // starts again from the pixel art. Pixels set after the layer was made do not reach it.
    void clearCanvas();
    void resizeCanvas(int width, int height);
    void stow();
    void unstow();

  private:
    struct FontCache;
    class DeviceLayer;
    // The device layer made from the pixel art as it is now, if there is none yet.
    QImage& deviceLayer() const;

    FontDesc m_font;
    ColorValue m_foreColor = 0;
    double m_currentX = 0;
    double m_currentY = 0;
    double m_ratio = 1.0;
    std::unique_ptr<FontCache> m_fontCache;  // the QFont and metrics for m_font
    std::unique_ptr<DeviceLayer> m_layer;
};

}  // namespace candy
