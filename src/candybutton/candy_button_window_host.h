#pragma once
// What a CandyButtonWindow provides to the button it hosts: the window's handle, size, region,
// face and pointer, the container's font and back colour, and the events as the window's
// signals.
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>
#include <optional>

#include "candybutton/button_types.h"
#include "candybutton/candy_button_host.h"
#include "candybutton/property_bag.h"

namespace candy {

class CandyButtonWindow;

class CandyButtonWindowHost : public CandyButtonHost {
  public:
    CandyButtonWindowHost(CandyButtonWindow& window, bool userMode);

    void PropertyChanged(const QString& name) override;
    // The container's font when it has one of its own, else Tahoma 9.
    FontDesc AmbientFont() const override;
    bool UserMode() const override { return m_userMode; }
    // The window's object name: the instance name of the design ("CandyButton1").
    QString ExtenderName() const override;
    // A form's back colour (the button-face colour when the form sets none); nullopt when the
    // container is not a form.
    std::optional<ColorValue> ParentBackColor() const override;
    forms::HWND WindowHandle() const override;
    void SetMousePointer(int pointer) override;
    void FacePublished(const QImage& face) override;
    void setWindowRegion(const std::optional<QRegion>& region, bool redraw) override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    // The window's device pixel ratio.
    double DevicePixelRatio() const override;

    void clicked() override;
    void doubleClicked() override;
    void MouseDown(short& button, short& modifiers, float& x, float& y) override;
    void MouseMove(short& button, short& modifiers, float& x, float& y) override;
    void MouseUp(short& button, short& modifiers, float& x, float& y) override;
    void MouseEnter() override;
    void MouseLeave() override;

  private:
    CandyButtonWindow& m_window;
    const bool m_userMode;
};

// A font of the forms layer as the button stores fonts.
FontDesc FontDescOf(const QFont& font);

}  // namespace candy
