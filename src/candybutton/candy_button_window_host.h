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

    void propertyChanged(CandyProperty property) override;
    // The container's font when it has one of its own, else Tahoma 9.
    FontDesc ambientFont() const override;
    bool userMode() const override { return m_userMode; }
    // The window's object name: the instance name of the design ("CandyButton1").
    QString extenderName() const override;
    // A form's back colour (the button-face colour when the form sets none); nullopt when the
    // container is not a form.
    std::optional<ColorValue> parentBackColor() const override;
    forms::HWND windowHandle() const override;
    void setMousePointer(int pointer) override;
    void facePublished(const QImage& face) override;
    void setWindowRegion(const std::optional<QRegion>& region, bool redraw) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    // The window's device pixel ratio.
    double devicePixelRatio() const override;

    void clicked() override;
    void doubleClicked() override;
    void mouseDown(MouseEventArgs& event) override;
    void mouseMove(MouseEventArgs& event) override;
    void mouseUp(MouseEventArgs& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

  private:
    CandyButtonWindow& m_window;
    const bool m_userMode;
};

// A font of the forms layer as the button stores fonts.
FontDesc fontDescOf(const QFont& font);

}  // namespace candy
