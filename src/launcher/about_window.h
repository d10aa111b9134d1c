#pragma once
// The About window: a frame with the product's name, a rights notice and the logo. One per
// process; closing it destroys the window, and the next show() builds it again, centred.
#include <QPointer>

#include "forms/form.h"
#include "launcher/about_window_design.h"
#include "launcher/action_targets.h"

namespace launcher {

class AboutWindow : public AboutTarget {
  public:
    explicit AboutWindow(AboutWindowDesign design);
    ~AboutWindow() override;

    // Builds the window if it is not open, then shows it; an open window stays as it is.
    void show() override;

    // The open window, or nullptr.
    forms::Form* window() const { return m_window; }

  private:
    forms::Form* build() const;

    AboutWindowDesign m_design;
    QPointer<forms::Form> m_window;
};

}  // namespace launcher
