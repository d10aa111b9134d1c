// Opening animation of a top-level window and the release of the mouse capture.
#include <QVariantAnimation>
#include <QWidget>

#include "forms/form.h"
#include "forms/window_widgets.h"

namespace forms {
namespace {

// The part of the window shown at `progress` (0 to 1): a rectangle around its centre.
QRegion centreRegion(const QSize& size, double progress) {
    const int w = std::max(1, static_cast<int>(size.width() * progress));
    const int h = std::max(1, static_cast<int>(size.height() * progress));
    return QRegion((size.width() - w) / 2, (size.height() - h) / 2, w, h);
}

}  // namespace

bool animateWindow(HWND window, int milliseconds, std::uint32_t flags) {
    QWidget* widget = widgetFromHandle(window);
    if (!widget || !widget->isWindow() || widget->isVisible()) return false;
    if (!(flags & AW_CENTER) || milliseconds <= 0) {
        widget->show();
        return true;
    }
    // The window is shown at once and grows out of its centre; the call does not wait.
    widget->setMask(centreRegion(widget->size(), 0.0));
    widget->show();
    auto* animation = new QVariantAnimation(widget);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(milliseconds);
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget,
                     [widget](const QVariant& value) {
                         widget->setMask(centreRegion(widget->size(), value.toDouble()));
                     });
    QObject::connect(animation, &QVariantAnimation::finished, widget,
                     [widget]() { widget->clearMask(); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return true;
}

bool releaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    return true;
}

}  // namespace forms
