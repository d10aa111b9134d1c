/*
 * Puts a CandyButton on a forms control. The window creates a host adapter and then the button,
 * which is given the host by reference, and it forwards each control notification to the button
 * unchanged. The references in the mouse and key handlers carry any change made by a handler back
 * to the forms layer. Caption, Checked and tool-tip changes become accessibility events. Screen
 * and device-ratio changes reach the button only after the base class has handled the event.
 */
#include "candybutton/candy_button_window.h"

#include <QAccessible>
#include <QEvent>
#include <QtGlobal>

#include "candybutton/candy_button_accessible.h"
#include "candybutton/candy_button_window_host.h"
#include "forms/window_registry.h"

namespace candy {

// The members are initialised in declaration order, so m_host exists before the button's
// constructor dereferences it.
CandyButtonWindow::CandyButtonWindow(QWidget* parent, bool userMode)
    : forms::Control(parent),
      m_host(std::make_unique<CandyButtonWindowHost>(*this, userMode)),
      m_button(std::make_unique<CandyButton>(*m_host)) {
    // Focus by click and by tab, as a classic push button.
    setFocusPolicy(Qt::StrongFocus);
    installCandyButtonAccessibility();
}

CandyButtonWindow::~CandyButtonWindow() {
    // The button stops its interception while the window still exists; the hook takes itself
    // out of the window's procedure after the next message, so one harmless message follows.
    m_button.reset();
    forms::sendMessage(handle(), forms::WM_NULL, 0, 0);
}

// Reading the properties assigns the caption without propertyChanged, so the accessible name
// change has to be raised here.
void CandyButtonWindow::readProperties(const PropertyBag& bag) {
    m_button->readProperties(bag);
    notifyAccessibility(CandyProperty::Caption);
}

void CandyButtonWindow::initProperties() {
    m_button->initProperties();
    notifyAccessibility(CandyProperty::Caption);
}

void CandyButtonWindow::pressFromAssistiveTechnology() {
    // Because `this` is the context object, Qt drops the queued call if the window is destroyed
    // before the event loop runs it.
    QMetaObject::invokeMethod(
        this, [this] { m_button->onClick(); }, Qt::QueuedConnection);
}

void CandyButtonWindow::notifyAccessibility(CandyProperty property) {
    switch (property) {
        case CandyProperty::Caption: {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
            break;
        }
        case CandyProperty::Checked: {
            QAccessible::State states;
            // The state set names which states changed, not their new values, so the checked flag
            // is set whether the button was checked or unchecked.
            states.checked = true;
            QAccessibleStateChangeEvent changed(this, states);
            QAccessible::updateAccessibility(&changed);
            break;
        }
        // Neither the name, the description nor a state of the accessible button.
        case CandyProperty::Font:
        case CandyProperty::ForeColor:
        case CandyProperty::Picture:
        case CandyProperty::PictureAlignment:
        case CandyProperty::Style:
        case CandyProperty::ColorScheme:
        case CandyProperty::ColorButtonUp:
        case CandyProperty::ColorButtonHover:
        case CandyProperty::ColorButtonDown:
        case CandyProperty::ColorBright:
        case CandyProperty::BorderBrightness:
            break;
    }
}

bool CandyButtonWindow::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) {
        // The tool tip is the accessible description.
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    const bool result = forms::Control::event(event);
    switch (event->type()) {
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // The DevicePixelRatioChange event exists only from Qt 6.6; earlier versions get a screen
        // change alone.
        case QEvent::DevicePixelRatioChange:
#endif
            // repaintAtDeviceRatio paints only when the published face's ratio differs from the
            // host's, so repeated events at the same ratio do nothing.
            m_button->repaintAtDeviceRatio();
            break;
        default:
            break;
    }
    return result;
}

void CandyButtonWindow::onMouseDown(short& button, short& modifiers, float& x, float& y) {
    m_button->onMouseDown(button, modifiers, x, y);
}

void CandyButtonWindow::onMouseMove(short& button, short& modifiers, float& x, float& y) {
    m_button->onMouseMove(button, modifiers, x, y);
}

void CandyButtonWindow::onMouseUp(short& button, short& modifiers, float& x, float& y) {
    m_button->onMouseUp(button, modifiers, x, y);
}

void CandyButtonWindow::onClick() { m_button->onClick(); }

void CandyButtonWindow::onDblClick() { m_button->onDblClick(); }

void CandyButtonWindow::onKeyDown(short& key, short& modifiers) {
    m_button->onKeyDown(key, modifiers);
}

void CandyButtonWindow::onKeyUp(short& key, short& modifiers) { m_button->onKeyUp(key, modifiers); }

void CandyButtonWindow::onGotFocus() { m_button->onGotFocus(); }

void CandyButtonWindow::onLostFocus() { m_button->onLostFocus(); }

void CandyButtonWindow::onResize() { m_button->onResize(); }

void CandyButtonWindow::onShow() { m_button->onShow(); }

}  // namespace candy
