/*
 * Implements Control, a child widget with a handle from WindowBridge. Qt events go to the bridge's
 * translate first. A message reaching defaultWindowProc returns to the bridge's notify, which
 * raises the empty virtual on...() notifications a subclass overrides. The private part is the
 * bridge's WindowTarget and forwards defaultProc to the virtual defaultWindowProc, so a subclass
 * override takes part. The face and region a subclass sets become what paintEvent draws and the
 * widget's mask.
 */
#include <QPainter>

#include "forms/controls.h"
#include "forms/event_edge.h"
#include "forms/picture_scaling.h"
#include "forms/tab_order.h"
#include "forms/twips.h"

namespace forms {

class Control::Private : public WindowTarget {
  public:
    // q is declared before bridge, so it is already set when the bridge is built with this target.
    explicit Private(Control* owner) : q(owner), bridge(*owner, *this) {}
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        return q->defaultWindowProc(message, wParam, lParam);
    }

    Control* q;
    WindowBridge bridge;
    int tabIndex = 0;
    int mousePointer = kPointerDefault;
    QImage face;
};

Control::Control(QWidget* parent) : QWidget(parent), m_d(std::make_unique<Private>(this)) {
    // Mouse tracking delivers moves with no button held, and StrongFocus takes focus by both tab
    // and click, so move, key and focus messages can arise.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Control::~Control() = default;

HWND Control::handle() const { return m_d->bridge.handle(); }

void Control::setBoundsTwips(int left, int top, int width, int height) {
    placeInTwips(this, left, top, width, height);
}

void Control::setTabIndex(int index) {
    m_d->tabIndex = index;
    // The order is reapplied over the control's top-level window each time an index changes.
    applyTabOrder(window());
}

int Control::tabIndex() const { return m_d->tabIndex; }

void Control::setToolTipText(const QString& text) { setToolTip(text); }

QString Control::toolTipText() const { return toolTip(); }

void Control::setMousePointer(int pointer) {
    m_d->mousePointer = pointer;
    switch (pointer) {
        case kPointerArrow:
            setCursor(Qt::ArrowCursor);
            break;
        case kPointerCustom:
            setCursor(Qt::PointingHandCursor);
            break;
        default:
            // kPointerDefault, or any unknown value, unsets the cursor, so the parent's cursor
            // shows.
            unsetCursor();
            break;
    }
}

int Control::mousePointer() const { return m_d->mousePointer; }

double Control::scaleWidth() const { return width(); }

double Control::scaleHeight() const { return height(); }

void Control::setWindowRegion(std::optional<QRegion> region, bool redraw) {
    m_d->bridge.setRegion(std::move(region));
    // The region was moved into the bridge, so the stored copy is read back from there.
    if (m_d->bridge.region()) {
        setMask(*m_d->bridge.region());
    } else {
        clearMask();
    }
    if (redraw) update();
}

const std::optional<QRegion>& Control::windowRegion() const { return m_d->bridge.region(); }

void Control::setFaceImage(const QImage& image) {
    m_d->face = image;
    update();
}

const QImage& Control::faceImage() const { return m_d->face; }

LRESULT Control::defaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_d->bridge.notify(*this, message, wParam, lParam);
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
    // When translate reports the event as handled, the || skips QWidget::event.
    return catchAtEventEdge("Control::event",
                            [&] { return m_d->bridge.translate(event) || QWidget::event(event); });
}

void Control::paintEvent(QPaintEvent*) {
    // Until a face is set, nothing is drawn.
    if (m_d->face.isNull()) return;
    QPainter painter(this);
    // A face made for this density maps pixel for pixel; one from before a change of
    // density is scaled smoothly until the next paint replaces it.
    smoothWhenScaled(painter, m_d->face);
    painter.drawImage(QPoint(0, 0), m_d->face);
}

void placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    // Each value is converted on its own, so the right edge is the sum of the rounded left and the
    // rounded width.
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

}  // namespace forms
