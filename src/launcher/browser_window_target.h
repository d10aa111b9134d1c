#pragma once
// The launch actions' way to the browser window. browser::BrowserWindow (and with it the web
// engine) is touched only when a browser action runs.
#include "launcher/action_targets.h"

namespace launcher {

class BrowserWindowTarget : public BrowserTarget {
  public:
    void Show() override;
    void Maximize() override;
    void SetOuterWidth(int twips) override;
    void SetOuterHeight(int twips) override;
    void Navigate(const QString& address) override;
};

}  // namespace launcher
