#pragma once
// CandyButtonWindow: a candy button on a child window of its own. The window hosts the
// button: it hands the button every control notification, shows the face the button paints
// (cut by the button's window region), takes the mouse pointer the button asks for, and
// raises the button's events as signals.
//
// Order of use, as a form loads a stored button: construct (the window is registered with the
// forms layer here) → readProperties (starts the hover tracking at run time) → bounds → show.
#include <QString>
#include <memory>

#include "candybutton/button_types.h"
#include "candybutton/candy_button.h"
#include "candybutton/candy_property.h"
#include "candybutton/property_bag.h"
#include "forms/controls.h"

namespace candy {

class CandyButtonWindowHost;

class CandyButtonWindow : public forms::Control {
    Q_OBJECT
  public:
    // userMode false puts the button on a form being designed: no hover look, no mouseEnter
    // or mouseLeave.
    explicit CandyButtonWindow(QWidget* parent = nullptr, bool userMode = true);
    ~CandyButtonWindow() override;

    CandyButton& button() { return *m_button; }
    const CandyButton& button() const { return *m_button; }

    // The button's persistence.
    void readProperties(const PropertyBag& bag);
    void initProperties();

    // The button's properties, read from the form as on any control; its style and font are
    // buttonStyle() and buttonFont(), beside QWidget's own style() and font().
    QString caption() const { return m_button->caption(); }
    ButtonStyle buttonStyle() const { return m_button->style(); }
    ColorScheme colorScheme() const { return m_button->colorScheme(); }
    ColorValue colorButtonUp() const { return m_button->colorButtonUp(); }
    ColorValue colorButtonHover() const { return m_button->colorButtonHover(); }
    ColorValue colorButtonDown() const { return m_button->colorButtonDown(); }
    ColorValue colorBright() const { return m_button->colorBright(); }
    std::int32_t borderBrightness() const { return m_button->borderBrightness(); }
    bool displayHand() const { return m_button->displayHand(); }
    bool isChecked() const { return m_button->isChecked(); }
    FontDesc buttonFont() const { return m_button->font(); }

    // The press action of assistive technology: raises clicked() as a completed click does, once
    // control is back in the event loop, so that a modal window the clicked() handler opens does
    // not hold up the screen reader's request. The look does not change.
    void pressFromAssistiveTechnology();

  signals:
    // The button's events. The mouse events hand their arguments by reference to handlers
    // connected directly: what a mouseMove handler leaves in them is what the button uses.
    void clicked();
    void doubleClicked();
    void mouseDown(short& button, short& modifiers, float& x, float& y);
    void mouseMove(short& button, short& modifiers, float& x, float& y);
    void mouseUp(short& button, short& modifiers, float& x, float& y);
    void mouseEnter();
    void mouseLeave();
    // A property of the button changed.
    void propertyChanged(candy::CandyProperty property);

  protected:
    // Besides the control's events: a changed tool tip is told to assistive technology, and a
    // move to a screen of another density paints the face again at the new device pixel ratio.
    bool event(QEvent* event) override;
    void onMouseDown(short& button, short& modifiers, float& x, float& y) override;
    void onMouseMove(short& button, short& modifiers, float& x, float& y) override;
    void onMouseUp(short& button, short& modifiers, float& x, float& y) override;
    void onClick() override;
    void onDblClick() override;
    void onKeyDown(short& key, short& modifiers) override;
    void onKeyUp(short& key, short& modifiers) override;
    void onGotFocus() override;
    void onLostFocus() override;
    void onResize() override;
    void onShow() override;

  private:
    friend class CandyButtonWindowHost;
    // Tells assistive technology about a changed caption or Checked.
    void notifyAccessibility(CandyProperty property);

    // The host outlives the button: declared first, destroyed last.
    std::unique_ptr<CandyButtonWindowHost> m_host;
    std::unique_ptr<CandyButton> m_button;
};

}  // namespace candy
