#include "launcher/warming_hookup.h"

#include <QPointer>
#include <cstddef>
#include <memory>

namespace launcher {

QtWarmingTimers::QtWarmingTimers() {
    m_rest.setSingleShot(true);
    m_letGo.setSingleShot(true);
    QObject::connect(&m_rest, &QTimer::timeout, [this] {
        if (m_warmer) m_warmer->handle(WarmingEvent::RestElapsed);
    });
    QObject::connect(&m_letGo, &QTimer::timeout, [this] {
        if (m_warmer) m_warmer->handle(WarmingEvent::LetGoElapsed);
    });
}

void QtWarmingTimers::start(Timer timer, std::chrono::milliseconds interval) {
    timerFor(timer).start(interval);
}

void QtWarmingTimers::stop(Timer timer) { timerFor(timer).stop(); }

void watchPageButtons(const MainWindow& window, const MainWindowDesign& design,
                      PageWarmer& warmer) {
    // The leave notice comes through the event queue, so a button's leave may arrive after the
    // next button's enter: only the leave of the button the pointer entered last ends a rest.
    auto entered = std::make_shared<QPointer<QObject>>();
    const auto& buttons = window.buttons();
    for (std::size_t i = 0; i < buttons.size() && i < design.buttons.size(); ++i) {
        if (!opensBrowserPage(design.buttons[i].action)) continue;
        LauncherButton* button = buttons[i];
        QObject::connect(button, &LauncherButton::mouseEnter, button, [&warmer, entered, button] {
            *entered = button;
            warmer.handle(WarmingEvent::RestOnPageButton);
        });
        QObject::connect(button, &LauncherButton::mouseLeave, button, [&warmer, entered, button] {
            if (*entered != button) return;
            *entered = nullptr;
            warmer.handle(WarmingEvent::PointerLeft);
        });
    }
}

}  // namespace launcher
