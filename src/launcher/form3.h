#pragma once
// The About window: a frame with the product's name, a rights notice and the logo. One per
// process; closing it destroys the window, and the next Show builds it again, centred.
#include <QPointer>

#include "forms/form.h"
#include "launcher/action_targets.h"
#include "launcher/form3_design.h"

namespace launcher {

class Form3 : public AboutTarget {
  public:
    explicit Form3(Form3Design design);
    ~Form3() override;

    // Builds the window if it is not open, then shows it; an open window stays as it is.
    void Show() override;

    // The open window, or nullptr.
    forms::Form* window() const { return window_; }

  private:
    forms::Form* build() const;

    Form3Design design_;
    QPointer<forms::Form> window_;
};

}  // namespace launcher
