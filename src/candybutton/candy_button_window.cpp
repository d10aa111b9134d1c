#include "candybutton/candy_button_window.h"

#include <QEvent>
#include <QtGlobal>

#include "candybutton/candy_button_window_host.h"
#include "forms/window_registry.h"

namespace candy {

CandyButtonWindow::CandyButtonWindow(QWidget* parent, bool userMode)
    : forms::Control(parent),
      host_(std::make_unique<CandyButtonWindowHost>(*this, userMode)),
      button_(std::make_unique<CandyButton>(*host_)) {
    // Focus by click and by tab, as a classic push button.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QObject::objectNameChanged, this, [this] { updateAccessibility(); });
}

CandyButtonWindow::~CandyButtonWindow() {
    // The button stops its interception while the window still exists; the hook takes itself
    // out of the window's procedure after the next message, so one harmless message follows.
    button_.reset();
    forms::SendMessage(handle(), forms::WM_NULL, 0, 0);
}

void CandyButtonWindow::ReadProperties(const PropertyBag& bag) {
    button_->ReadProperties(bag);
    updateAccessibility();
}

void CandyButtonWindow::InitProperties() {
    button_->InitProperties();
    updateAccessibility();
}

void CandyButtonWindow::updateAccessibility() {
    setAccessibilityName(objectName());
    setAccessibilityDescription(button_ ? button_->Caption() : QString());
}

bool CandyButtonWindow::event(QEvent* event) {
    const bool result = forms::Control::event(event);
    switch (event->type()) {
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            repaintAtCurrentDensity();
            break;
        default:
            break;
    }
    return result;
}

void CandyButtonWindow::repaintAtCurrentDensity() {
    const QImage& face = faceImage();
    if (face.isNull() || face.devicePixelRatio() == devicePixelRatioF()) return;
    // The same look again: hover, focus and pressed flags have not changed.
    ButtonState state = static_cast<ButtonState>(host_->lastPaintedState());
    button_->Redraw(state);
}

void CandyButtonWindow::onMouseDown(short& button, short& shift, float& x, float& y) {
    button_->OnMouseDown(button, shift, x, y);
}

void CandyButtonWindow::onMouseMove(short& button, short& shift, float& x, float& y) {
    button_->OnMouseMove(button, shift, x, y);
}

void CandyButtonWindow::onMouseUp(short& button, short& shift, float& x, float& y) {
    button_->OnMouseUp(button, shift, x, y);
}

void CandyButtonWindow::onClick() { button_->OnClick(); }

void CandyButtonWindow::onDblClick() { button_->OnDblClick(); }

void CandyButtonWindow::onKeyDown(short& keyCode, short& shift) {
    button_->OnKeyDown(keyCode, shift);
}

void CandyButtonWindow::onKeyUp(short& keyCode, short& shift) { button_->OnKeyUp(keyCode, shift); }

void CandyButtonWindow::onGotFocus() { button_->OnGotFocus(); }

void CandyButtonWindow::onLostFocus() { button_->OnLostFocus(); }

void CandyButtonWindow::onResize() { button_->OnResize(); }

void CandyButtonWindow::onShow() { button_->OnShow(); }

}  // namespace candy
