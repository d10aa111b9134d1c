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
    RenderHost(int width, int height, ColorValue backColor)
        : width_(width), height_(height), backColor_(backColor) {}

    // What the button last handed out: nullopt region for a rectangular window.
    const std::optional<QRegion>& region() const { return region_; }
    const QImage& face() const { return face_; }

    void SetWindowRgn(const std::optional<QRegion>& region, bool redraw) override;
    void PropertyChanged(const QString& name) override;
    FontDesc AmbientFont() const override;
    bool UserMode() const override;
    QString ExtenderName() const override;
    std::optional<ColorValue> ParentBackColor() const override;
    forms::HWND WindowHandle() const override;
    void SetMousePointer(int pointer) override;
    void FacePublished(const QImage& face) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;

  private:
    int width_;
    int height_;
    ColorValue backColor_;
    std::optional<QRegion> region_;
    QImage face_;
};

}  // namespace candy::render
