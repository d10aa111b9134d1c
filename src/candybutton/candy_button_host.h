#pragma once
// What the container of a candy button provides: ambient information, the button's window,
// its inner size, the place the painted face goes, and the button's events.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "candybutton/button_shape.h"
#include "candybutton/button_types.h"
#include "candybutton/candy_button_events.h"
#include "candybutton/candy_property.h"
#include "candybutton/property_bag.h"
#include "forms/message_types.h"
#include "forms/mouse_pointer.h"

namespace candy {

// The mouse pointer settings the button asks for.
using forms::kPointerArrow;
using forms::kPointerCustom;

class CandyButtonHost : public WindowRegionSink, public CandyButtonEvents {
  public:
    // A property changed: marks the design as modified, refreshes a property browser.
    virtual void propertyChanged(CandyProperty property) = 0;

    // Ambient properties of the container.
    virtual FontDesc ambientFont() const = 0;
    // True while the application runs, false while a form is being designed.
    virtual bool userMode() const = 0;

    // The instance's name from the extender, such as "CandyButton1".
    virtual QString extenderName() const = 0;

    // The container's BackColor; nullopt when the container has none.
    virtual std::optional<ColorValue> parentBackColor() const = 0;

    // The button's own window; 0 when it has none.
    virtual forms::HWND windowHandle() const = 0;

    // kPointerArrow or kPointerCustom.
    virtual void setMousePointer(int pointer) = 0;

    // The displayed face changed: the host shows `face` at the button's top-left corner,
    // clipped by the window region.
    virtual void facePublished(const QImage& face) = 0;

    // Called at the start of every paint with the state handed to the face renderer (after a
    // checked button has forced StateChecked). For hosts that track the look; may be ignored.
    virtual void faceRendering(std::int32_t state) { (void)state; }

    // The button's inner size in pixels.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;

    // Device pixels per pixel where the face is shown. At 1 the face is the pixel art with its
    // caption; at any other ratio the published face is made of device pixels, carries the
    // ratio and still covers scaleWidth x scaleHeight pixels.
    virtual double devicePixelRatio() const { return 1.0; }
};

}  // namespace candy
