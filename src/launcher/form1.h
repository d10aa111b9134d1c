#pragma once
// The main window: the background picture, the mail banner Image1 and the buttons. A press
// on the background with any mouse button drags the window; a double-click there closes it.
#include <QString>
#include <functional>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "launcher/form1_design.h"
#include "launcher/launch_action.h"
#include "launcher/launcher_button.h"

namespace launcher {

class Form1 : public forms::Form {
    Q_OBJECT
  public:
    // Runs the action of a clicked button.
    using ActionRunner = std::function<void(const LaunchAction&)>;

    // Builds the window and its controls from the design; a click on a button runs the action
    // its design gives it. The window deletes itself when it is closed.
    Form1(const Form1Design& design, ActionRunner actionRunner);

    // The buttons in creation order; nullptr for an unknown name.
    const std::vector<LauncherButton*>& buttons() const { return buttons_; }
    LauncherButton* button(const QString& name) const;
    forms::ImageBox* image1() const { return image1_; }

  private:
    void onLoad();
    void onBackgroundMouseDown();
    void runAction(const LaunchAction& action);

    ActionRunner runAction_;
    forms::ImageBox* image1_ = nullptr;
    std::vector<LauncherButton*> buttons_;
};

}  // namespace launcher
