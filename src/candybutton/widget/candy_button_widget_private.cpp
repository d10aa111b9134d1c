// The widget as the button's host: notifications become the widget's signals, the painted
// face and region become what the widget shows, Qt's input reaches the button as messages.
#include <QKeyEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <QScreen>
#include <QtGlobal>

#include "candy_button_widget_p.h"
#include "candybutton/candy_button_window_host.h"
#include "widget_values.h"

namespace tovrin {

using detail::modifiersOf;
using detail::mouseButtonOf;
using detail::mouseButtonsOf;
using detail::qColorOf;

// Members are built in declaration order, so the bridge exists before the button. Both get *this:
// the bridge for the target whose defaultProc hands messages back to it, and the button as its
// host, whose methods below turn its reports into signals, a face and a region.
CandyButtonWidgetPrivate::CandyButtonWidgetPrivate(CandyButtonWidget& widget)
    : q(widget), m_bridge(widget, *this), m_button(std::make_unique<candy::CandyButton>(*this)) {}

// The button goes first (declared last): it stops its interception while the window is still
// registered; the bridge then unregisters the window, which drops what was kept for it.
// The window may outlive the widget's private part (a top-level widget's is destroyed after).
CandyButtonWidgetPrivate::~CandyButtonWidgetPrivate() { QObject::disconnect(m_screenChanged); }

void CandyButtonWidgetPrivate::start() {
    // Placed as a new button is on a form being designed: its face colours and caption.
    m_userMode = false;
    m_button->initProperties();
    m_userMode = true;
    // Qt's keys: QAbstractButton's Space, and Enter where a QPushButton would click.
    m_button->setKeyboardRule(candy::KeyboardRule::QtButton);
    m_button->startHoverTracking();
}

void CandyButtonWidgetPrivate::followBeforePaint() {
    // Both steps can make the button publish a face or report a caption. With m_painting set,
    // facePublished asks for no further update() and notifyText queues its signal. The rollback
    // restores the earlier value on any exit.
    const QScopedValueRollback painting(m_painting, true);
    takeText();
    followDown();
}

void CandyButtonWidgetPrivate::followDown() {
    // m_shownDown is the state last passed to the button, so showDown runs only on a change. For
    // example, a press followed by three paints while held gives a single showDown(true).
    if (q.isDown() == m_shownDown) return;
    m_shownDown = q.isDown();
    m_button->showDown(m_shownDown);
}

void CandyButtonWidgetPrivate::takeUp(const QEvent& event) {
    switch (event.type()) {
        // Qt polishes a widget before it is first shown, so the caption, font and pointer reach
        // the button before its first face.
        case QEvent::Polish:
            takeText();
            takeFont();
            applyPointer();
            break;
        // Show also attaches to the window's screen, since the native window handle may first
        // exist by now.
        case QEvent::Show:
            takeText();
            takeFont();
            followScreen();
            break;
        case QEvent::Resize:
            takeText();
            break;
        // A new parent may put the widget in another top-level window, and that window's screen
        // must be followed instead.
        case QEvent::ParentChange:
            followScreen();
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Before Qt 6.6 this case is not compiled, and the screenChanged connection made in
        // followScreen is then what repaints on a density change.
        case QEvent::DevicePixelRatioChange:
            m_button->repaintAtDeviceRatio();
            break;
#endif
        case QEvent::KeyPress: {
            const auto& press = static_cast<const QKeyEvent&>(event);
            emit q.keyDown(press.key(), press.modifiers());
            break;
        }
        case QEvent::KeyRelease: {
            const auto& release = static_cast<const QKeyEvent&>(event);
            emit q.keyUp(release.key(), release.modifiers());
            break;
        }
        default:
            break;
    }
}

void CandyButtonWidgetPrivate::takeText() {
    // The texts are compared first, so the frequent calls (before each paint, and on polish, show
    // and resize) set the caption only when the text differs.
    if (q.text() != m_button->caption()) m_button->setCaption(q.text());
}

void CandyButtonWidgetPrivate::takeFont() {
    const candy::FontDesc font = candy::fontDescOf(q.font());
    if (!(font == m_button->font())) m_button->setFont(font);
}

void CandyButtonWidgetPrivate::followScreen() {
    // m_screenWindow remembers the connected window, so repeated Show events add no second
    // connection. Moved from window A to B, the widget drops A's connection, connects B and
    // repaints. Without a native window nothing is connected, and a later Show or ParentChange
    // tries again.
    QWindow* window = q.window()->windowHandle();
    if (window == m_screenWindow) return;
    QObject::disconnect(m_screenChanged);
    m_screenWindow = window;
    if (window == nullptr) return;
    m_screenChanged = QObject::connect(window, &QWindow::screenChanged, &q,
                                       [this] { m_button->repaintAtDeviceRatio(); });
    // It may have moved while the widget was in another window.
    m_button->repaintAtDeviceRatio();
}

void CandyButtonWidgetPrivate::applyPointer() {
    // Only two pointers are used: the pointing hand when displayHand is on, and the arrow
    // otherwise.
    setMousePointer(m_button->displayHand() ? candy::kPointerCustom : candy::kPointerArrow);
}

// A caption taken up before a paint is told of once the paint is over: no handler runs
// inside it.
void CandyButtonWidgetPrivate::notifyText() {
    if (!m_painting) {
        emit q.textChanged(q.text());
        return;
    }
    // The queued call runs from the event loop after the paint and reads q.text() at that time.
    // With &q as its context, it is dropped if the widget is gone by then.
    QMetaObject::invokeMethod(
        &q, [this] { emit q.textChanged(q.text()); }, Qt::QueuedConnection);
}

void CandyButtonWidgetPrivate::propertyChanged(candy::CandyProperty property) {
    using candy::CandyProperty;
    // Each case reads the new value back when the report arrives, so the signal carries the value
    // as it is at that moment.
    const candy::CandyButton& b = *m_button;
    switch (property) {
        case CandyProperty::Caption:
            notifyText();
            break;
        case CandyProperty::ColorScheme:
            emit q.colorSchemeChanged(q.colorScheme());
            break;
        case CandyProperty::ColorButtonUp:
            emit q.colorButtonUpChanged(qColorOf(b.colorButtonUp()));
            break;
        case CandyProperty::ColorButtonHover:
            emit q.colorButtonHoverChanged(qColorOf(b.colorButtonHover()));
            break;
        case CandyProperty::ColorButtonDown:
            emit q.colorButtonDownChanged(qColorOf(b.colorButtonDown()));
            break;
        case CandyProperty::ColorBright:
            emit q.colorBrightChanged(qColorOf(b.colorBright()));
            break;
        case CandyProperty::ForeColor:
            emit q.foreColorChanged(qColorOf(b.foreColor()));
            break;
        case CandyProperty::BorderBrightness:
            emit q.borderBrightnessChanged(b.borderBrightness());
            break;
        case CandyProperty::PictureAlignment:
            emit q.pictureAlignmentChanged(q.pictureAlignment());
            break;
        case CandyProperty::Picture:
            emit q.pictureChanged(picture);
            break;
        case CandyProperty::Checked:
            emit q.checkedLookChanged(b.isChecked());
            break;
        case CandyProperty::Style:
            emit q.buttonStyleChanged(
                static_cast<CandyButtonWidget::ButtonStyle>(candy::storedNumber(b.style())));
            break;
        case CandyProperty::Font:
            // The widget's font is the property; QWidget tells of its changes.
            break;
    }
}

candy::FontDesc CandyButtonWidgetPrivate::ambientFont() const {
    return candy::fontDescOf(q.font());
}

QString CandyButtonWidgetPrivate::extenderName() const { return q.objectName(); }

std::optional<candy::ColorValue> CandyButtonWidgetPrivate::parentBackColor() const {
    // This always holds a value: the palette's Window colour, which colorValueOf turns into 0 if
    // it is invalid.
    return detail::colorValueOf(q.palette().color(QPalette::Window));
}

void CandyButtonWidgetPrivate::setMousePointer(int pointer) {
    // Any value except kPointerCustom gives the arrow; unlike Control::setMousePointer, nothing
    // here unsets the cursor.
    q.setCursor(pointer == candy::kPointerCustom ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CandyButtonWidgetPrivate::facePublished(const QImage& face) {
    // Outside a paint, update() schedules a paint that shows the new face; during a paint, only
    // the stored image changes.
    m_face = face;
    if (!m_painting) q.update();
}

void CandyButtonWidgetPrivate::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    // The region goes to the bridge and to the widget's mask, which clips both painting and mouse
    // input. With redraw false, the mask changes without a paint being requested.
    m_bridge.setRegion(region);
    if (region) {
        q.setMask(*region);
    } else {
        q.clearMask();
    }
    if (redraw) q.update();
}

double CandyButtonWidgetPrivate::scaleWidth() const { return q.width(); }

double CandyButtonWidgetPrivate::scaleHeight() const { return q.height(); }

void CandyButtonWidgetPrivate::mouseDown(candy::MouseEventArgs& event) {
    emit q.mouseDown(mouseButtonOf(event.button), modifiersOf(event.modifiers),
                     QPointF(event.x, event.y));
}

void CandyButtonWidgetPrivate::mouseMove(candy::MouseEventArgs& event) {
    // Down and up carry a single button, so a combined bit field gives Qt::NoButton there. A move
    // uses mouseButtonsOf because several buttons may be held: bits 3 give Left and Right.
    emit q.mouseMove(mouseButtonsOf(event.button), modifiersOf(event.modifiers),
                     QPointF(event.x, event.y));
}

void CandyButtonWidgetPrivate::mouseUp(candy::MouseEventArgs& event) {
    emit q.mouseUp(mouseButtonOf(event.button), modifiersOf(event.modifiers),
                   QPointF(event.x, event.y));
}

void CandyButtonWidgetPrivate::mouseEnter() { emit q.mouseEnter(); }

void CandyButtonWidgetPrivate::mouseLeave() { emit q.mouseLeave(); }

forms::LRESULT CandyButtonWidgetPrivate::defaultProc(forms::UINT message, forms::WPARAM wParam,
                                                     forms::LPARAM lParam) {
    // This is the end of the procedure chain: the bridge turns the message into notifications on
    // *this, and each on...() method below passes its notification to the button.
    return m_bridge.notify(*this, message, wParam, lParam);
}

void CandyButtonWidgetPrivate::onMouseDown(short& button, short& modifiers, float& x, float& y) {
    m_button->onMouseDown(button, modifiers, x, y);
}

void CandyButtonWidgetPrivate::onMouseMove(short& button, short& modifiers, float& x, float& y) {
    m_button->onMouseMove(button, modifiers, x, y);
}

void CandyButtonWidgetPrivate::onMouseUp(short& button, short& modifiers, float& x, float& y) {
    m_button->onMouseUp(button, modifiers, x, y);
}

void CandyButtonWidgetPrivate::onClick() { m_button->onClick(); }

void CandyButtonWidgetPrivate::onDblClick() { m_button->onDblClick(); }

void CandyButtonWidgetPrivate::onKeyDown(short& key, short& modifiers) {
    m_button->onKeyDown(key, modifiers);
}

void CandyButtonWidgetPrivate::onKeyUp(short& key, short& modifiers) {
    m_button->onKeyUp(key, modifiers);
}

void CandyButtonWidgetPrivate::onGotFocus() { m_button->onGotFocus(); }

void CandyButtonWidgetPrivate::onLostFocus() { m_button->onLostFocus(); }

void CandyButtonWidgetPrivate::onResize() { m_button->onResize(); }

void CandyButtonWidgetPrivate::onShow() { m_button->onShow(); }

}  // namespace tovrin
