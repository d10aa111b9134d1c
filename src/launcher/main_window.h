#pragma once
// The main window: the background picture, the mail banner Image1 and the buttons. A press
// on the background with any mouse button drags the window; a double-click there closes it.
#include <QString>
#include <functional>
#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "launcher/launch_action.h"
#include "launcher/launcher_button.h"
#include "launcher/main_window_design.h"

namespace launcher {

class MainWindow : public forms::Form {
    Q_OBJECT
  public:
    // Runs the action of a clicked button.
    using ActionRunner = std::function<void(const LaunchAction&)>;

    // Builds the window and its controls from the design; a click on a button runs the action
    // its design gives it. The window deletes itself when it is closed.
    MainWindow(const MainWindowDesign& design, ActionRunner actionRunner);

    // The buttons in creation order; nullptr for an unknown name.
    const std::vector<LauncherButton*>& buttons() const { return m_buttons; }
    LauncherButton* button(const QString& name) const;
    forms::ImageBox* mailBanner() const { return m_mailBanner; }

  private:
    void onLoad();
    void onBackgroundMouseDown();
    void runAction(const LaunchAction& action);

    ActionRunner m_runAction;
    forms::ImageBox* m_mailBanner = nullptr;
    std::vector<LauncherButton*> m_buttons;
};

}  // namespace launcher
