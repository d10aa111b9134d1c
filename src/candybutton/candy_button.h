#pragma once
// CandyButton: the owner-drawn button control. It keeps its properties, paints every look
// through Redraw on its own Canvas, cuts its window to a rounded region in Reshape, follows
// mouse, keyboard and focus notifications from its host, and finds out about the pointer's
// entering and leaving by intercepting its own window's messages.
//
// The host (see candy_button_host.h) must outlive the button. It delivers the ordinary
// control notifications by calling the On... methods below and receives everything the
// button tells the outside world: property-changed notifications, the painted face, the
// window region, the mouse pointer and the events.
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

#include "candybutton/button_types.h"
#include "candybutton/candy_button_host.h"
#include "candybutton/canvas.h"
#include "candybutton/property_bag.h"
#include "forms/message_types.h"
#include "subclass/subclass_service.h"

namespace candy {

class CandyButton : public subclass::SubclassOwner {
  public:
    explicit CandyButton(CandyButtonHost& host);
    // Terminate: stops the interception of every window this button intercepts.
    ~CandyButton() override;
    CandyButton(const CandyButton&) = delete;
    CandyButton& operator=(const CandyButton&) = delete;

    // --- Properties -------------------------------------------------------------------
    bool DisplayHand() const { return m_displayHand; }
    void SetDisplayHand(bool value);

    std::int32_t ColorScheme() const { return m_colorScheme; }
    void SetColorScheme(std::int32_t scheme);

    std::int32_t BorderBrightness() const { return m_borderBrightness; }
    void SetBorderBrightness(std::int32_t value);

    ColorValue ColorBright() const { return m_colorBright; }
    void SetColorBright(ColorValue color);
    ColorValue ColorButtonDown() const { return m_colorButtonDown; }
    void SetColorButtonDown(ColorValue color);
    ColorValue ColorButtonUp() const { return m_colorButtonUp; }
    void SetColorButtonUp(ColorValue color);
    ColorValue ColorButtonHover() const { return m_colorButtonHover; }
    void SetColorButtonHover(ColorValue color);

    ColorValue ForeColor() const { return m_foreColor; }
    void SetForeColor(ColorValue color);

    PicturePtr Picture() const { return m_picture; }
    void SetPicture(const PicturePtr& picture);

    bool isChecked() const { return m_checked; }
    void SetChecked(bool value);

    ButtonStyle Style() const { return m_style; }
    void SetStyle(ButtonStyle style);

    std::int32_t PictureAlignment() const { return m_pictureAlignment; }
    void SetPictureAlignment(std::int32_t alignment);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& text);

    // The Canvas's font.
    FontDesc Font() const;
    void SetFont(const FontDesc& font);

    // --- Persistence and host notifications ---------------------------------------------
    // A new instance placed without stored properties.
    void InitProperties();
    // An instance loaded from its stored properties. Stores the values directly (no setter
    // runs); at run time also starts the mouse-leave tracking on the button's window.
    // Throws PropertyTypeError when a stored value has the wrong type; nothing is stored then.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    // Starts the pointer's entry and leave tracking on the button's window at run time, as
    // reading the properties does; for hosts whose buttons start without stored properties.
    // Does nothing while a form is being designed or when the window is tracked already.
    void StartHoverTracking();
    // The host's ambient-change notification: the argument is not used; the caption becomes
    // the instance's name through the Caption setter.
    void OnAmbientChanged(const QString& ignored);

    // --- Interaction (what the host reports) --------------------------------------------
    void OnShow();
    void OnResize();
    void OnMouseDown(short& button, short& modifiers, float& x, float& y);
    void OnMouseMove(short& button, short& modifiers, float& x, float& y);
    void OnMouseUp(short& button, short& modifiers, float& x, float& y);
    void OnClick();
    void OnDblClick();
    void OnKeyDown(short& key, short& modifiers);
    void OnKeyUp(short& key, short& modifiers);
    void OnGotFocus();
    void OnLostFocus();

    // --- Painting and shape -------------------------------------------------------------
    // Paints the whole face for `state`; a checked button paints StateChecked, and the
    // caller's variable is changed to it too.
    void Redraw(ButtonState& state);
    // Draws picture and caption on the Canvas and publishes the face.
    void drawIconWithCaption(std::int32_t state);
    // Corner radius and window region for the style, Canvas size, first paint.
    void Reshape();
    // After a move to a screen of another density: the look painted last, again at the host's
    // device pixel ratio. Nothing when the face already has that ratio.
    void RepaintAtDeviceRatio();
    // The face shown by the button: the Canvas image published by the last paint.
    const QImage& FaceImage() const { return m_faceImage; }

    // --- Colour helpers -----------------------------------------------------------------
    ColorValue BlendColors(ColorValue from, ColorValue to, std::int32_t& percentage) const;
    void GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b, ColorValue color) const;

    // --- Interaction and tracking state (read-only) -------------------------------------
    bool isHovering() const { return m_hovering; }
    bool FocusLook() const { return m_focusLook; }
    bool TrackLeave() const { return m_trackLeave; }
    bool TrackInUser32() const { return m_trackInUser32; }
    std::int32_t CornerRadius() const { return m_cornerRadius; }

    // --- Message callback of the interception service -----------------------------------
    std::string className() const override { return "CandyButton"; }
    void OnSubclassMessage(bool before, bool& handled, forms::LRESULT& result, forms::HWND window,
                           forms::UINT message, forms::WPARAM wParam, forms::LPARAM lParam,
                           std::intptr_t& userValue) override;

  private:
    void SetFaceColor(ColorValue& member, ColorValue color, const char* notificationName);
    void Paint(ButtonState state);
    void ProbeAndStartTracking();
    void RequestLeaveNotice(forms::HWND window);

    CandyButtonHost& m_host;
    Canvas m_canvas;
    QImage m_faceImage;
    ButtonState m_lastPaintState = StateNormal;  // the look of the last Redraw

    std::int32_t m_style = 0;
    std::int32_t m_pictureAlignment = 0;
    bool m_checked = false;
    QString m_caption;
    PicturePtr m_picture;
    ColorValue m_colorButtonHover = 0;
    ColorValue m_colorButtonUp = 0;
    ColorValue m_colorButtonDown = 0;
    ColorValue m_colorBright = 0;
    ColorValue m_foreColor = 0;
    bool m_displayHand = false;
    std::int32_t m_borderBrightness = 0;
    std::int32_t m_colorScheme = 0;

    bool m_hovering = false;
    bool m_focusLook = false;
    bool m_trackLeave = false;
    bool m_trackInUser32 = false;
    // The window whose messages are intercepted, once interception started; a later
    // ReadProperties leaves it as it is.
    forms::HWND m_trackedWindow = 0;
    std::int32_t m_cornerRadius = 0;

    subclass::SubclassService m_interception;
};

}  // namespace candy
