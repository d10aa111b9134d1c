// The item as the button's host: notifications become the item's signals, the painted face
// and region become what the item shows and where it takes the pointer.
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QQuickWindow>
#include <cmath>

#include "candy_button_item_p.h"
#include "candybutton/candy_button_window_host.h"
#include "candybutton/canvas.h"
#include "candybutton/color_helpers.h"
#include "caption_block.h"
#include "forms/input_translation.h"
#include "forms/message_types.h"
#include "widget_values.h"

namespace tovrin {
namespace {

// The button code handed to onMouseDown and onMouseUp for every press and release, whether it came
// from the pointer or from Space.
constexpr short kLeftButton = 1;

}  // namespace

using detail::qColorOf;

// m_button is declared last, so it is built after q, picture, font and the state flags; font
// starts as the application's font, so ambientFont has an answer before any setFont.
CandyButtonItemPrivate::CandyButtonItemPrivate(CandyButtonItem& item)
    : q(item),
      font(QGuiApplication::font()),
      m_button(std::make_unique<candy::CandyButton>(*this)) {}

CandyButtonItemPrivate::~CandyButtonItemPrivate() = default;

void CandyButtonItemPrivate::start() {
    // Placed as a new button is on a form being designed: its face colours. There is no
    // window to intercept: the item's hover events stand in for the intercepted messages.
    m_userMode = false;
    // initProperties runs while userMode() answers false; a Font notification during it skips
    // updateImplicitSize (see propertyChanged), and the call at the end of start measures once
    // with the final font.
    m_button->initProperties();
    m_userMode = true;
    m_button->setFont(candy::fontDescOf(font));
    updateImplicitSize();
}

// Measures the caption with a Canvas set to the button's font, rounding half to even, and converts
// the picture's himetric size to pixels; an empty caption or no picture leaves those inputs at
// their defaults, and captionBlockSize combines them with the alignment.
void CandyButtonItemPrivate::updateImplicitSize() {
    const candy::CandyButton& b = *m_button;
    candy::Canvas measure;
    measure.setFont(b.font());
    detail::CaptionBlockInputs in;
    const QString caption = b.caption();
    if (!caption.isEmpty()) {
        in.textWidth = candy::roundHalfEven(measure.textWidth(caption));
        in.textHeight = candy::roundHalfEven(measure.textHeight(caption));
    }
    if (const candy::PicturePtr image = b.picture()) {
        in.pictureWidth = candy::himetricToPixels(image->himetric.width());
        in.pictureHeight = candy::himetricToPixels(image->himetric.height());
    }
    in.pictureAlignment = candy::storedNumber(b.pictureAlignment());
    const QSize size = detail::captionBlockSize(in);
    q.setImplicitSize(size.width(), size.height());
}

void CandyButtonItemPrivate::pointerMoved(QPointF position, bool leftHeld) {
    bool handled = false;
    forms::LRESULT result = 0;
    std::intptr_t userValue = 0;
    // floor rather than a plain cast: x = -0.5 becomes -1, just outside the item, where truncation
    // would give 0, on its edge.
    const auto x = static_cast<int>(std::floor(position.x()));
    const auto y = static_cast<int>(std::floor(position.y()));
    // The move goes through the button's subclass hook as WM_MOUSEMOVE, with MK_LBUTTON in wParam
    // while the left button is held and the whole-pixel position packed into lParam; handled,
    // result and userValue are filled in but not read here.
    m_button->onSubclassMessage(false, handled, result, 0, forms::WM_MOUSEMOVE,
                                leftHeld ? forms::MK_LBUTTON : 0, forms::makeMouseLParam(x, y),
                                userValue);
}

void CandyButtonItemPrivate::pointerLeft() {
    // Only while the button reports hovering, so a leave with no tracked hover never reaches the
    // button.
    if (!m_button->isHovering()) return;
    bool handled = false;
    forms::LRESULT result = 0;
    std::intptr_t userValue = 0;
    m_button->onSubclassMessage(false, handled, result, 0, forms::WM_MOUSELEAVE, 0, 0, userValue);
}

void CandyButtonItemPrivate::press(QPointF position, Qt::KeyboardModifiers modifiers) {
    // Set before onMouseDown, so isPressed() already answers true inside callbacks such as
    // mouseDown.
    m_pressed = true;
    short button = kLeftButton;
    short shift = forms::shiftBitsFromModifiers(modifiers);
    auto x = static_cast<float>(position.x());
    auto y = static_cast<float>(position.y());
    m_button->onMouseDown(button, shift, x, y);
}

void CandyButtonItemPrivate::release(QPointF position, Qt::KeyboardModifiers modifiers,
                                     bool click) {
    // A release without a matching press is dropped; clearing the flag before the calls also drops
    // a second release arriving while the first is handled.
    if (!m_pressed) return;
    m_pressed = false;
    short button = kLeftButton;
    short shift = forms::shiftBitsFromModifiers(modifiers);
    auto x = static_cast<float>(position.x());
    auto y = static_cast<float>(position.y());
    m_button->onMouseUp(button, shift, x, y);
    // onClick follows onMouseUp, and only when the caller counts this release as a click.
    if (click) m_button->onClick();
}

QImage CandyButtonItemPrivate::shapedFace() const {
    if (m_face.isNull() || !m_region) return m_face;
    QImage shaped = m_face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The painter works in the face's pixels; the region scales with the device pixel ratio
    // as a widget's mask does.
    QPainter painter(&shaped);
    // Device-independent size: a face of 200x80 pixels at ratio 2 gives whole = 100x40, which the
    // painter scales back up to every pixel.
    const QRectF whole(QPointF(0, 0), shaped.deviceIndependentSize());
    // The clip is everything outside the region, so only the cut corners are touched; Clear mode
    // makes them fully transparent whatever the fill.
    painter.setClipRegion(QRegion(whole.toAlignedRect()).subtracted(*m_region));
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(whole, Qt::transparent);
    return shaped;
}

// Reads each new value back from the button and raises the matching item signal; Caption,
// PictureAlignment and Picture remeasure first, so handlers already see the new implicit size.
void CandyButtonItemPrivate::propertyChanged(candy::CandyProperty property) {
    using candy::CandyProperty;
    const candy::CandyButton& b = *m_button;
    switch (property) {
        case CandyProperty::Caption:
            updateImplicitSize();
            emit q.textChanged(b.caption());
            break;
        case CandyProperty::ColorScheme:
            // The button's stored number is cast straight to the item's enum, so the two
            // numberings have to match one for one.
            emit q.colorSchemeChanged(
                static_cast<CandyButtonItem::ColorScheme>(candy::storedNumber(b.colorScheme())));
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
            updateImplicitSize();
            emit q.pictureAlignmentChanged(static_cast<CandyButtonItem::PictureAlignment>(
                candy::storedNumber(b.pictureAlignment())));
            break;
        case CandyProperty::Picture:
            updateImplicitSize();
            // The signal carries the picture field, not the button's image, so picture has to hold
            // the new url by the time the button notifies.
            emit q.pictureChanged(picture);
            break;
        case CandyProperty::Checked:
            emit q.checkedLookChanged(b.isChecked());
            break;
        case CandyProperty::Style:
            emit q.buttonStyleChanged(
                static_cast<CandyButtonItem::ButtonStyle>(candy::storedNumber(b.style())));
            break;
        case CandyProperty::Font:
            // The item's font property tells of its own changes; only the size follows here.
            if (m_userMode) updateImplicitSize();
            break;
    }
}

candy::FontDesc CandyButtonItemPrivate::ambientFont() const { return candy::fontDescOf(font); }

QString CandyButtonItemPrivate::extenderName() const { return q.objectName(); }

// Outside the shape the scene shows through; the face blends its edges with the palette's
// window colour, as a widget's face does on a window of the default palette.
std::optional<candy::ColorValue> CandyButtonItemPrivate::parentBackColor() const {
    return detail::colorValueOf(QGuiApplication::palette().color(QPalette::Window));
}

void CandyButtonItemPrivate::setMousePointer(int pointer) {
    // Only kPointerCustom gives the hand; any other value falls back to the arrow.
    q.setCursor(pointer == candy::kPointerCustom ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CandyButtonItemPrivate::facePublished(const QImage& face) {
    m_face = face;
    // Raised until takeFaceChanged consumes it, so the next paint knows to take the new face.
    m_faceChanged = true;
    q.update();
}

void CandyButtonItemPrivate::setWindowRegion(const std::optional<QRegion>& region, bool redraw) {
    m_region = region;
    // The region changes what shapedFace cuts, so the face counts as changed even when no repaint
    // is asked for.
    m_faceChanged = true;
    if (redraw) q.update();
}

double CandyButtonItemPrivate::scaleWidth() const { return q.width(); }

double CandyButtonItemPrivate::scaleHeight() const { return q.height(); }

double CandyButtonItemPrivate::devicePixelRatio() const {
    const QQuickWindow* window = q.window();
    // Before the item is in a window, the application's ratio stands in.
    return window ? window->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
}

void CandyButtonItemPrivate::clicked() { emit q.clicked(); }

// The event arguments are not read; the item's press and release signals carry no position.
void CandyButtonItemPrivate::mouseDown(candy::MouseEventArgs&) { emit q.pressed(); }

void CandyButtonItemPrivate::mouseUp(candy::MouseEventArgs&) { emit q.released(); }

void CandyButtonItemPrivate::mouseEnter() {
    emit q.hoveredChanged();
    emit q.entered();
}

void CandyButtonItemPrivate::mouseLeave() {
    emit q.hoveredChanged();
    emit q.exited();
}

}  // namespace tovrin
