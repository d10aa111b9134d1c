#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "forms/click_rule.h"
#include "forms/controls.h"
#include "forms/event_edge.h"
#include "forms/input_translation.h"
#include "forms/leave_tracking.h"
#include "forms/picture_scaling.h"
#include "forms/tab_order.h"
#include "forms/twips.h"
#include "forms/window_registry.h"
#include "forms/window_widgets.h"

namespace forms {

class Control::Private : public WindowTarget {
  public:
    explicit Private(Control* owner) : q(owner) {}
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return q->defaultWindowProc(message, wParam, lParam);
    }

    Control* q;
    HWND handle = 0;
    int tabIndex = 0;
    int mousePointer = PointerDefault;
    std::optional<QRegion> region;
    QImage face;
    ClickRule clicks;
};

Control::Control(QWidget* parent) : QWidget(parent), d_(new Private(this)) {
    d_->handle = RegisterWindow(d_);
    AttachWidget(d_->handle, this);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Control::~Control() {
    DetachWidget(d_->handle);
    UnregisterWindow(d_->handle);
    delete d_;
}

HWND Control::handle() const { return d_->handle; }

void Control::setBoundsTwips(int left, int top, int width, int height) {
    PlaceInTwips(this, left, top, width, height);
}

void Control::setTabIndex(int index) {
    d_->tabIndex = index;
    ApplyTabOrder(window());
}

int Control::tabIndex() const { return d_->tabIndex; }

void Control::setToolTipText(const QString& text) { setToolTip(text); }

QString Control::toolTipText() const { return toolTip(); }

void Control::setMousePointer(int pointer) {
    d_->mousePointer = pointer;
    switch (pointer) {
        case PointerArrow:
            setCursor(Qt::ArrowCursor);
            break;
        case PointerCustom:
            setCursor(Qt::PointingHandCursor);
            break;
        default:
            unsetCursor();
            break;
    }
}

int Control::mousePointer() const { return d_->mousePointer; }

double Control::scaleWidth() const { return width(); }

double Control::scaleHeight() const { return height(); }

void Control::setWindowRegion(std::optional<QRegion> region, bool redraw) {
    d_->region = std::move(region);
    if (d_->region) {
        setMask(*d_->region);
    } else {
        clearMask();
    }
    if (redraw) update();
}

const std::optional<QRegion>& Control::windowRegion() const { return d_->region; }

void Control::setFaceImage(const QImage& image) {
    d_->face = image;
    update();
}

const QImage& Control::faceImage() const { return d_->face; }

void Control::setAccessibilityName(const QString& name) { setAccessibleName(name); }

void Control::setAccessibilityDescription(const QString& description) {
    setAccessibleDescription(description);
}

LRESULT Control::defaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const bool alt = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    auto mouseArgs = [&](short& shift, float& x, float& y) {
        shift = ShiftBitsFromKeyState(wParam, alt);
        x = static_cast<float>(MouseX(lParam));
        y = static_cast<float>(MouseY(lParam));
    };
    short button = ButtonOfMessage(message);
    short shift = 0;
    float x = 0;
    float y = 0;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDBLCLK:  // only the left button double-clicks; others press again
        case WM_MBUTTONDBLCLK:
            mouseArgs(shift, x, y);
            d_->clicks.buttonDown(button);
            onMouseDown(button, shift, x, y);
            return 0;
        case WM_LBUTTONDBLCLK:
            d_->clicks.doubleClick();
            onDblClick();
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            mouseArgs(shift, x, y);
            const QPoint at(MouseX(lParam), MouseY(lParam));
            const bool over = rect().contains(at) && (!d_->region || d_->region->contains(at));
            const short released = button;
            onMouseUp(button, shift, x, y);
            if (d_->clicks.buttonUp(released, over)) onClick();
            return 0;
        }
        case WM_MOUSEMOVE:
            mouseArgs(shift, x, y);
            button = ButtonBitsFromKeyState(wParam);
            onMouseMove(button, shift, x, y);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP: {
            short keyCode = static_cast<short>(wParam);
            shift = ShiftBitsFromModifiers(QGuiApplication::keyboardModifiers());
            if (message == WM_KEYDOWN) {
                onKeyDown(keyCode, shift);
            } else {
                onKeyUp(keyCode, shift);
            }
            return 0;
        }
        case WM_SETFOCUS:
            onGotFocus();
            return 0;
        case WM_KILLFOCUS:
            onLostFocus();
            return 0;
        case WM_SIZE:
            onResize();
            return 0;
        case WM_SHOWWINDOW:
            if (wParam) onShow();
            return 0;
        default:
            return 0;
    }
}

void Control::onMouseDown(short&, short&, float&, float&) {}
void Control::onMouseMove(short&, short&, float&, float&) {}
void Control::onMouseUp(short&, short&, float&, float&) {}
void Control::onClick() {}
void Control::onDblClick() {}
void Control::onKeyDown(short&, short&) {}
void Control::onKeyUp(short&, short&) {}
void Control::onGotFocus() {}
void Control::onLostFocus() {}
void Control::onResize() {}
void Control::onShow() {}

// A failing message handler or paint is logged here, not carried into Qt's event loop.
bool Control::event(QEvent* event) {
    return CatchAtEventEdge("Control::event", [&] { return translateEvent(event); });
}

bool Control::translateEvent(QEvent* event) {
    const HWND hwnd = d_->handle;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            mouse->accept();
            // The press that completes a double-click is reported by the double-click event.
            if (event->type() == QEvent::MouseButtonPress &&
                (mouse->flags() & Qt::MouseEventCreatedDoubleClick)) {
                return true;
            }
            UINT message = WM_MOUSEMOVE;
            if (event->type() == QEvent::MouseButtonPress) {
                message = ButtonDownMessage(mouse->button());
            } else if (event->type() == QEvent::MouseButtonRelease) {
                message = ButtonUpMessage(mouse->button());
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                message = ButtonDoubleClickMessage(mouse->button());
            }
            if (message == 0) return true;
            const QPoint at = mouse->position().toPoint();
            SendMessage(hwnd, message, MouseKeyState(mouse->buttons(), mouse->modifiers()),
                        MakeMouseLParam(at.x(), at.y()));
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int vk = VirtualKeyFromQtKey(key->key());
            if (vk != 0) {
                SendMessage(hwnd, event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP,
                            static_cast<WPARAM>(vk), 0);
            }
            // Tab keeps moving the focus; every other key is the control's.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                return QWidget::event(event);
            }
            key->accept();
            return true;
        }
        case QEvent::FocusIn:
            SendMessage(hwnd, WM_SETFOCUS, 0, 0);
            return QWidget::event(event);
        case QEvent::FocusOut:
            SendMessage(hwnd, WM_KILLFOCUS, 0, 0);
            return QWidget::event(event);
        case QEvent::Resize:
            SendMessage(hwnd, WM_SIZE, 0, MakeSizeLParam(width(), height()));
            return QWidget::event(event);
        case QEvent::Show:
            SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
            return QWidget::event(event);
        case QEvent::Hide:
            SendMessage(hwnd, WM_SHOWWINDOW, 0, 0);
            return QWidget::event(event);
        case QEvent::Leave:
            NotifyPointerLeft(hwnd);
            return QWidget::event(event);
        default:
            return QWidget::event(event);
    }
}

void Control::paintEvent(QPaintEvent*) {
    if (d_->face.isNull()) return;
    QPainter painter(this);
    // A face made for this density maps pixel for pixel; one from before a change of
    // density is scaled smoothly until the next paint replaces it.
    SmoothWhenScaled(painter, d_->face);
    painter.drawImage(QPoint(0, 0), d_->face);
}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

}  // namespace forms
