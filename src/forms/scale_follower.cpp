#include "forms/scale_follower.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace forms {

bool windowLagsScreen(double screenRatio, double windowRatio) {
    constexpr double kSameRatio = 1e-6;
    return screenRatio > 0.0 && windowRatio > 0.0 &&
           std::abs(screenRatio - windowRatio) > kSameRatio;
}

void renewPlatformWindow(QWidget& window) {
    const QRect geometry = window.geometry();
    const Qt::WindowStates states = window.windowState();
    const bool active = window.isActiveWindow();
    window.hide();
    window.windowHandle()->destroy();
    window.setGeometry(geometry);
    window.setWindowState(states);
    window.show();
    if (active) window.activateWindow();
    // Controls that keep device-sized buffers of their own (the web view's) take up the new
    // ratio when they are laid out again; their size is unchanged, so no resize would come.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QResizeEvent again(child->size(), child->size());
        QCoreApplication::sendEvent(child, &again);
    }
}

ScaleFollower::ScaleFollower(QWidget& window) : QObject(&window), m_window(window) {
    for (QScreen* screen : QGuiApplication::screens()) watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScaleFollower::watch);
}

void ScaleFollower::watch(QScreen* screen) {
    // A scale change shows as a new logical geometry and resolution of the same screen.
    connect(screen, &QScreen::geometryChanged, this, &ScaleFollower::checkSoon);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScaleFollower::checkSoon);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &ScaleFollower::checkSoon);
}

void ScaleFollower::checkSoon() {
    if (m_checkPending) return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] {
        m_checkPending = false;
        check();
    });
}

void ScaleFollower::check() {
    QWindow* handle = m_window.windowHandle();
    if (handle == nullptr || !m_window.isVisible() || handle->screen() == nullptr) return;
    if (windowLagsScreen(handle->screen()->devicePixelRatio(), handle->devicePixelRatio())) {
        renewPlatformWindow(m_window);
    }
}

}  // namespace forms
