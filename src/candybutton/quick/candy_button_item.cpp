/*
 * Exposes a candy button to Qt Quick as an item whose properties, events and painting all go
 * through the private object m_d. Property getters read from m_d->button() and setters write to
 * it, most of them returning early when the value is unchanged. Pointer, hover, Space key, ungrab
 * and focus events become press, move, release and pointer calls on m_d, each run inside
 * forms::catchAtEventEdge under the handler's name. A press is always ended by one of the release
 * calls, whose last argument tells whether it ended inside the button. The face image m_d renders
 * reaches the screen in updatePaintNode, which uploads it again only when m_d reports a change.
 */
#include "tovrin/candy_button_item.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

#include "candy_button_item_p.h"
#include "candybutton/candy_button_window_host.h"
#include "forms/event_edge.h"
#include "widget_values.h"

namespace tovrin {
namespace {

using detail::colorValueOf;
using detail::qColorOf;

// The picture file a url names: a local file, or a Qt resource (qrc:/x is :/x).
QString picturePathOf(const QUrl& url) {
    if (url.isLocalFile()) return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
    // A relative url that could not be resolved is used by its path as it stands; any other scheme
    // yields an empty path, which setPicture reports as no picture.
    if (url.isRelative()) return url.path();
    return {};
}

}  // namespace

CandyButtonItem::CandyButtonItem(QQuickItem* parent)
    : QQuickItem(parent), m_d(std::make_unique<CandyButtonItemPrivate>(*this)) {
    // Contents are needed for updatePaintNode to be called, and hover events for the hover state
    // to follow the pointer without a press.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    m_d->start();
}

// Defined here, where CandyButtonItemPrivate is a complete type, so the unique_ptr can delete it.
CandyButtonItem::~CandyButtonItem() = default;

QString CandyButtonItem::text() const { return m_d->button().caption(); }

void CandyButtonItem::setText(const QString& text) {
    if (text == this->text()) return;
    m_d->button().setCaption(text);
}

// The QML enum and candy's enum are cast into each other by number, so both must keep the same
// values.
CandyButtonItem::ButtonStyle CandyButtonItem::buttonStyle() const {
    return static_cast<ButtonStyle>(candy::storedNumber(m_d->button().style()));
}

void CandyButtonItem::setButtonStyle(ButtonStyle style) {
    m_d->button().setStyle(static_cast<candy::ButtonStyle>(style));
}

CandyButtonItem::ColorScheme CandyButtonItem::colorScheme() const {
    return static_cast<ColorScheme>(candy::storedNumber(m_d->button().colorScheme()));
}

void CandyButtonItem::setColorScheme(ColorScheme scheme) {
    if (scheme == colorScheme()) return;
    m_d->button().setColorScheme(static_cast<candy::ColorScheme>(scheme));
}

QColor CandyButtonItem::colorButtonUp() const { return qColorOf(m_d->button().colorButtonUp()); }

void CandyButtonItem::setColorButtonUp(const QColor& color) {
    // A colour equal to the current one, as read back through qColorOf, changes nothing.
    if (color == colorButtonUp()) return;
    m_d->button().setColorButtonUp(colorValueOf(color));
}

QColor CandyButtonItem::colorButtonHover() const {
    return qColorOf(m_d->button().colorButtonHover());
}

void CandyButtonItem::setColorButtonHover(const QColor& color) {
    if (color == colorButtonHover()) return;
    m_d->button().setColorButtonHover(colorValueOf(color));
}

QColor CandyButtonItem::colorButtonDown() const {
    return qColorOf(m_d->button().colorButtonDown());
}

void CandyButtonItem::setColorButtonDown(const QColor& color) {
    if (color == colorButtonDown()) return;
    m_d->button().setColorButtonDown(colorValueOf(color));
}

QColor CandyButtonItem::colorBright() const { return qColorOf(m_d->button().colorBright()); }

void CandyButtonItem::setColorBright(const QColor& color) {
    if (color == colorBright()) return;
    m_d->button().setColorBright(colorValueOf(color));
}

QColor CandyButtonItem::foreColor() const { return qColorOf(m_d->button().foreColor()); }

void CandyButtonItem::setForeColor(const QColor& color) {
    if (color == foreColor()) return;
    m_d->button().setForeColor(colorValueOf(color));
}

int CandyButtonItem::borderBrightness() const { return m_d->button().borderBrightness(); }

void CandyButtonItem::setBorderBrightness(int value) {
    if (value == borderBrightness()) return;
    m_d->button().setBorderBrightness(value);
}

bool CandyButtonItem::displayHand() const { return m_d->button().displayHand(); }

// Besides the button's flag, the pointer switches between the custom hand and the arrow, and the
// change signal is emitted here.
void CandyButtonItem::setDisplayHand(bool on) {
    if (on == displayHand()) return;
    m_d->button().setDisplayHand(on);
    m_d->setMousePointer(on ? candy::kPointerCustom : candy::kPointerArrow);
    emit displayHandChanged(on);
}

CandyButtonItem::PictureAlignment CandyButtonItem::pictureAlignment() const {
    return static_cast<PictureAlignment>(candy::storedNumber(m_d->button().pictureAlignment()));
}

void CandyButtonItem::setPictureAlignment(PictureAlignment alignment) {
    m_d->button().setPictureAlignment(static_cast<candy::PictureAlignment>(alignment));
}

QUrl CandyButtonItem::picture() const { return m_d->picture; }

// A relative url is taken relative to the document that sets it. A file that cannot be read
// is no picture.
void CandyButtonItem::setPicture(const QUrl& picture) {
    if (picture == m_d->picture) return;
    // The url is kept as given, not resolved, so picture() reads back exactly what was set.
    m_d->picture = picture;
    const QQmlContext* context = qmlContext(this);
    // Without a QML context the url is used as given.
    const QUrl resolved = context ? context->resolvedUrl(picture) : picture;
    const QString path = picture.isEmpty() ? QString() : picturePathOf(resolved);
    // Only a non-empty url that leads to no path is warned about; an empty url simply clears the
    // picture.
    if (!picture.isEmpty() && path.isEmpty()) {
        qmlWarning(this) << "CandyButton: no picture at " << resolved.toString();
    }
    m_d->button().setPicture(detail::pictureOf(path.isEmpty() ? QPixmap() : QPixmap(path)));
}

bool CandyButtonItem::checkedLook() const { return m_d->button().isChecked(); }

void CandyButtonItem::setCheckedLook(bool on) {
    if (on == checkedLook()) return;
    m_d->button().setChecked(on);
}

QFont CandyButtonItem::font() const { return m_d->font; }

void CandyButtonItem::setFont(const QFont& font) {
    if (font == m_d->font) return;
    // The QFont is kept so font() returns what was set, while the button gets only the FontDesc
    // made from it.
    m_d->font = font;
    m_d->button().setFont(candy::fontDescOf(font));
    emit fontChanged(font);
}

bool CandyButtonItem::isHovered() const { return m_d->button().isHovering(); }

// Outside the item's rectangle nothing is hit; with no region the whole rectangle counts,
// otherwise the point is floored to a pixel, so (12.6, 4.2) tests pixel (12, 4).
bool CandyButtonItem::contains(const QPointF& point) const {
    const QRectF bounds(0, 0, width(), height());
    if (!bounds.contains(point)) return false;
    const auto& region = m_d->region();
    return !region || region->contains(QPoint(static_cast<int>(std::floor(point.x())),
                                              static_cast<int>(std::floor(point.y()))));
}

QImage CandyButtonItem::faceImage() const { return m_d->face(); }

// The face is shown at the item's top-left, one texel to a device pixel.
QSGNode* CandyButtonItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    // With no face or no size the old node is deleted and nothing is drawn; a later call builds a
    // new node.
    if (m_d->face().isNull() || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    // The flag is taken on each call that draws, so one face change is uploaded once.
    const bool faceChanged = m_d->takeFaceChanged();
    if (!node) {
        node = window()->createImageNode();
        // Owning the texture, the node deletes it when a new one is set; nearest filtering keeps
        // the face's pixels sharp.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
    }
    // A fresh node has no texture yet, so it gets one even when the face has not changed.
    if (faceChanged || !node->texture()) {
        const QImage face = m_d->shapedFace();
        node->setTexture(
            window()->createTextureFromImage(face, QQuickWindow::TextureHasAlphaChannel));
        // The rect is in item units: a face of 200 by 60 pixels at a device ratio of 2 covers 100
        // by 30.
        node->setRect(QRectF(QPointF(0, 0), face.deviceIndependentSize()));
    }
    return node;
}

void CandyButtonItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone does not resize the button, so only a change of size reaches onResize.
    if (newGeometry.size() == oldGeometry.size()) return;
    forms::catchAtEventEdge("CandyButtonItem::geometryChange", [&] {
        m_d->button().onResize();
        return true;
    });
}

void CandyButtonItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    forms::catchAtEventEdge("CandyButtonItem::itemChange", [&] {
        switch (change) {
            case ItemSceneChange:
            case ItemDevicePixelRatioHasChanged:
                // A window of another density: the same look again in its device pixels.
                m_d->button().repaintAtDeviceRatio();
                break;
            case ItemVisibleHasChanged:
                // Only becoming visible calls onShow; hiding does nothing here.
                if (value.boolValue) m_d->button().onShow();
                break;
            default:
                break;
        }
        return true;
    });
}

void CandyButtonItem::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    forms::catchAtEventEdge("CandyButtonItem::mousePressEvent", [&] {
        m_d->press(event->position(), event->modifiers());
        return true;
    });
    // Accepting the press keeps the pointer grab, so moves and the release come to this item.
    event->accept();
}

void CandyButtonItem::mouseMoveEvent(QMouseEvent* event) {
    if (!m_d->isPressed()) return;
    forms::catchAtEventEdge("CandyButtonItem::mouseMoveEvent", [&] {
        // Moves while pressed reach the button as the left button with no shift state, whatever
        // modifiers are held, at item coordinates as floats.
        short button = 1;
        short shift = 0;
        auto x = static_cast<float>(event->position().x());
        auto y = static_cast<float>(event->position().y());
        m_d->button().onMouseMove(button, shift, x, y);
        return true;
    });
}

void CandyButtonItem::mouseReleaseEvent(QMouseEvent* event) {
    forms::catchAtEventEdge("CandyButtonItem::mouseReleaseEvent", [&] {
        // The release counts as inside only where contains agrees, so letting go on a cut corner
        // outside the region is not inside.
        m_d->release(event->position(), event->modifiers(), contains(event->position()));
        return true;
    });
}

// Another item took the pointer (a Flickable's drag): released, without a click.
void CandyButtonItem::mouseUngrabEvent() {
    forms::catchAtEventEdge("CandyButtonItem::mouseUngrabEvent", [&] {
        // (-1, -1) lies outside the item, and false ends the press as outside.
        m_d->release(QPointF(-1, -1), Qt::NoModifier, false);
        return true;
    });
}

// Entering is handled as a move, so the hover state starts at the entry point.
void CandyButtonItem::hoverEnterEvent(QHoverEvent* event) { hoverMoveEvent(event); }

void CandyButtonItem::hoverMoveEvent(QHoverEvent* event) {
    forms::catchAtEventEdge("CandyButtonItem::hoverMoveEvent", [&] {
        m_d->pointerMoved(event->position(), (event->buttons() & Qt::LeftButton) != 0);
        return true;
    });
}

void CandyButtonItem::hoverLeaveEvent(QHoverEvent*) {
    forms::catchAtEventEdge("CandyButtonItem::hoverLeaveEvent", [&] {
        m_d->pointerLeft();
        return true;
    });
}

void CandyButtonItem::keyPressEvent(QKeyEvent* event) {
    // Other keys are ignored so they reach the item's parents.
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    // Auto-repeated presses are accepted but not passed on, so holding Space presses once.
    if (!event->isAutoRepeat()) {
        forms::catchAtEventEdge("CandyButtonItem::keyPressEvent", [&] {
            // A key press is placed at the item's top-left corner.
            m_d->press(QPointF(0, 0), event->modifiers());
            return true;
        });
    }
    event->accept();
}

void CandyButtonItem::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat()) {
        forms::catchAtEventEdge("CandyButtonItem::keyReleaseEvent", [&] {
            // A Space release counts as inside wherever the pointer is.
            m_d->release(QPointF(0, 0), event->modifiers(), true);
            return true;
        });
    }
    event->accept();
}

void CandyButtonItem::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    forms::catchAtEventEdge("CandyButtonItem::focusInEvent", [&] {
        m_d->button().onGotFocus();
        return true;
    });
}

void CandyButtonItem::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    forms::catchAtEventEdge("CandyButtonItem::focusOutEvent", [&] {
        // A press held by Space ends without a click when the focus goes.
        m_d->release(QPointF(0, 0), Qt::NoModifier, false);
        // The release runs before onLostFocus, so the button loses focus with no press held.
        m_d->button().onLostFocus();
        return true;
    });
}

}  // namespace tovrin
