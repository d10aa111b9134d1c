#pragma once
// CandyButton: the owner-drawn button control. It keeps its properties, paints every look
// through redraw() on its own Canvas, cuts its window to a rounded region in reshape(), follows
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
    bool displayHand() const { return m_displayHand; }
    void setDisplayHand(bool value);

    ColorScheme colorScheme() const { return m_colorScheme; }
    void setColorScheme(ColorScheme scheme);

    std::int32_t borderBrightness() const { return m_borderBrightness; }
    void setBorderBrightness(std::int32_t value);

    ColorValue colorBright() const { return m_colorBright; }
    void setColorBright(ColorValue color);
    ColorValue colorButtonDown() const { return m_colorButtonDown; }
    void setColorButtonDown(ColorValue color);
    ColorValue colorButtonUp() const { return m_colorButtonUp; }
    void setColorButtonUp(ColorValue color);
    ColorValue colorButtonHover() const { return m_colorButtonHover; }
    void setColorButtonHover(ColorValue color);

    ColorValue foreColor() const { return m_foreColor; }
    void setForeColor(ColorValue color);

    PicturePtr picture() const { return m_picture; }
    void setPicture(const PicturePtr& picture);

    bool isChecked() const { return m_checked; }
    void setChecked(bool value);

    ButtonStyle style() const { return m_style; }
    void setStyle(ButtonStyle style);

    PictureAlignment pictureAlignment() const { return m_pictureAlignment; }
    void setPictureAlignment(PictureAlignment alignment);

    QString caption() const { return m_caption; }
    void setCaption(const QString& text);

    // The Canvas's font.
    FontDesc font() const;
    void setFont(const FontDesc& font);

    // --- Persistence and host notifications ---------------------------------------------
    // A new instance placed without stored properties.
    void initProperties();
    // An instance loaded from its stored properties. Stores the values directly (no setter
    // runs); at run time also starts the mouse-leave tracking on the button's window.
    // Throws PropertyTypeError when a stored value has the wrong type; nothing is stored then.
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;
    // Starts the pointer's entry and leave tracking on the button's window at run time, as
    // reading the properties does; for hosts whose buttons start without stored properties.
    // Does nothing while a form is being designed or when the window is tracked already.
    void startHoverTracking();
    // The host's ambient-change notification: the argument is not used; the caption becomes
    // the instance's name through the Caption setter.
    void onAmbientChanged(const QString& ignored);

    // --- Interaction (what the host reports) --------------------------------------------
    void onShow();
    void onResize();
    void onMouseDown(short& button, short& modifiers, float& x, float& y);
    void onMouseMove(short& button, short& modifiers, float& x, float& y);
    void onMouseUp(short& button, short& modifiers, float& x, float& y);
    void onClick();
    void onDblClick();
    void onKeyDown(short& key, short& modifiers);
    void onKeyUp(short& key, short& modifiers);
    void onGotFocus();
    void onLostFocus();

    KeyboardRule keyboardRule() const { return m_keyboardRule; }
    void setKeyboardRule(KeyboardRule rule) { m_keyboardRule = rule; }
    // A host whose own machinery holds the button down (a key, a shortcut, an animated click):
    // the pressed look while down; when let go, the look the pointer and the focus give.
    // Nothing is painted when the face already shows that look.
    void showDown(bool down);

    // --- Painting and shape -------------------------------------------------------------
    // Paints the whole face for `state`; a checked button paints StateChecked, and the
    // caller's variable is changed to it too.
    void redraw(ButtonState& state);
    // Draws picture and caption on the Canvas and publishes the face.
    void drawIconWithCaption(std::int32_t state);
    // Corner radius and window region for the style, Canvas size, first paint.
    void reshape();
    // After a move to a screen of another density: the look painted last, again at the host's
    // device pixel ratio. Nothing when the face already has that ratio.
    void repaintAtDeviceRatio();
    // The face shown by the button: the Canvas image published by the last paint.
    const QImage& faceImage() const { return m_faceImage; }

    // --- Colour helpers -----------------------------------------------------------------
    ColorValue blendColors(ColorValue from, ColorValue to, std::int32_t& percentage) const;
    void getRgb(std::int32_t& r, std::int32_t& g, std::int32_t& b, ColorValue color) const;

    // --- Interaction and tracking state (read-only) -------------------------------------
    bool isHovering() const { return m_hovering; }
    bool focusLook() const { return m_focusLook; }
    bool trackLeave() const { return m_trackLeave; }
    bool trackInUser32() const { return m_trackInUser32; }
    std::int32_t cornerRadius() const { return m_cornerRadius; }

    // --- Message callback of the interception service -----------------------------------
    std::string className() const override { return "CandyButton"; }
    void onSubclassMessage(bool before, bool& handled, forms::LRESULT& result, forms::HWND window,
                           forms::UINT message, forms::WPARAM wParam, forms::LPARAM lParam,
                           std::intptr_t& userValue) override;

  private:
    void setFaceColor(ColorValue& member, ColorValue color, CandyProperty property);
    void paint(ButtonState state);
    void probeAndStartTracking();
    void requestLeaveNotice(forms::HWND window);
    // The look a button at rest shows: hover under the pointer, else focused or normal.
    ButtonState restingState() const;

    CandyButtonHost& m_host;
    Canvas m_canvas;
    QImage m_faceImage;
    ButtonState m_lastPaintState = StateNormal;  // the look of the last redraw()

    ButtonStyle m_style = ButtonStyle::Raised;
    PictureAlignment m_pictureAlignment = PictureAlignment::Top;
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
    ColorScheme m_colorScheme = ColorScheme::None;

    KeyboardRule m_keyboardRule = KeyboardRule::Designed;
    bool m_hovering = false;
    bool m_focusLook = false;
    bool m_trackLeave = false;
    bool m_trackInUser32 = false;
    // The window whose messages are intercepted, once interception started; a later
    // readProperties leaves it as it is.
    forms::HWND m_trackedWindow = 0;
    std::int32_t m_cornerRadius = 0;

    subclass::SubclassService m_interception;
};

}  // namespace candy
