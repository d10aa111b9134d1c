#pragma once
// The warming decisions (page_warming.h) on the Qt side: real timers, and the main window's page
// buttons telling where the pointer rests.
#include <QTimer>

#include "launcher/main_window.h"
#include "launcher/main_window_design.h"
#include "launcher/page_warming.h"

namespace launcher {

// Single-shot Qt timers that hand their time-out to the warmer.
class QtWarmingTimers : public WarmingTimers {
  public:
    QtWarmingTimers();
    // Set before the first start().
    void setWarmer(PageWarmer* warmer) { m_warmer = warmer; }

    void start(Timer timer, std::chrono::milliseconds interval) override;
    void stop(Timer timer) override;

  private:
    QTimer& timerFor(Timer timer) { return timer == Timer::Rest ? m_rest : m_letGo; }

    PageWarmer* m_warmer = nullptr;
    QTimer m_rest;
    QTimer m_letGo;
};

// The pointer entering and leaving the window's buttons whose action (from `design`, in the
// buttons' order) opens a page in the browser window becomes the warmer's rests.
void watchPageButtons(const MainWindow& window, const MainWindowDesign& design, PageWarmer& warmer);

}  // namespace launcher
