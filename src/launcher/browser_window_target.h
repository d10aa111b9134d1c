#pragma once
// The launch actions' way to the browser window. browser::BrowserWindow (and with it the web
// engine) is touched only when a browser action runs.
#include "launcher/action_targets.h"
#include "launcher/page_warming.h"

namespace launcher {

class BrowserWindowTarget : public BrowserTarget {
  public:
    void show() override;
    void maximize() override;
    void setOuterWidth(int twips) override;
    void setOuterHeight(int twips) override;
    void navigate(const QString& address) override;
};

// The browser engine as the warming decisions see it.
class BrowserEngineWarming : public WarmingEngine {
  public:
    void warm() override;
    void letGo() override;
};

}  // namespace launcher
