#pragma once
// A container for one button outside any form: it supplies the size and the back colour and
// keeps what the button hands out, the window region and the published face.
#include <QImage>
#include <QRegion>
#include <optional>

#include "candybutton/candy_button_host.h"

namespace candy::render {

class RenderHost : public CandyButtonHost {
  public:
    RenderHost(int width, int height, ColorValue backColor, double ratio = 1.0)
        : m_width(width), m_height(height), m_backColor(backColor), m_ratio(ratio) {}

    // What the button last handed out: nullopt region for a rectangular window.
    const std::optional<QRegion>& region() const { return m_region; }
    const QImage& face() const { return m_face; }

    void setWindowRegion(const std::optional<QRegion>& region, bool redraw) override;
    void propertyChanged(CandyProperty property) override;
    FontDesc ambientFont() const override;
    bool userMode() const override;
    QString extenderName() const override;
    std::optional<ColorValue> parentBackColor() const override;
    forms::HWND windowHandle() const override;
    void setMousePointer(int pointer) override;
    void facePublished(const QImage& face) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double devicePixelRatio() const override;

  private:
    int m_width;
    int m_height;
    ColorValue m_backColor;
    double m_ratio;
    std::optional<QRegion> m_region;
    QImage m_face;
};

}  // namespace candy::render
