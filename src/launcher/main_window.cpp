/*
 * Builds the main window from its design and wires up what it does. Each button's click goes
 * through runAction, which calls the caller's runner and logs any std::exception it throws. The
 * form's load, mouse-down and double-click signals drive the opening animation, the drag and the
 * close.
 */
#include "launcher/main_window.h"

#include <QDebug>
#include <exception>

#include "forms/window_registry.h"

namespace launcher {

MainWindow::MainWindow(const MainWindowDesign& design, ActionRunner actionRunner)
    : forms::Form(design.window), m_runAction(std::move(actionRunner)) {
    setObjectName(QStringLiteral("Form1"));
    for (const ButtonDesign& buttonDesign : design.buttons) {
        m_buttons.push_back(createLauncherButton(
            this, buttonDesign, [this, action = buttonDesign.action] { runAction(action); }));
    }
    m_mailBanner = new forms::ImageBox(this);
    m_mailBanner->setObjectName(QStringLiteral("Image1"));
    m_mailBanner->setPicture(design.mailBanner.picture);
    m_mailBanner->setPositionTwips(design.mailBanner.left, design.mailBanner.top);
    m_mailBanner->setToolTipText(design.mailBanner.toolTipText);

    connect(this, &forms::Form::loaded, this, &MainWindow::onLoad);
    connect(this, &forms::Form::mouseDown, this, &MainWindow::onBackgroundMouseDown);
    connect(this, &forms::Form::doubleClicked, this, &forms::Form::unload);
}

LauncherButton* MainWindow::button(const QString& name) const {
    // A linear search in creation order; the first button with the name is returned.
    for (LauncherButton* b : m_buttons) {
        if (b->objectName() == name) return b;
    }
    return nullptr;
}

void MainWindow::onLoad() {
    forms::animateWindow(handle(), 300, forms::AW_CENTER);
    refresh();
}

// Which button, the shift state and the position do not matter: any press drags.
void MainWindow::onBackgroundMouseDown() {
    forms::releaseCapture();
    // Releases the capture, then hands the press to the window as a press on its caption, so the
    // window is dragged as if by its title bar.
    forms::sendMessage(handle(), forms::WM_NCLBUTTONDOWN, forms::HTCAPTION, 0);
}

void MainWindow::runAction(const LaunchAction& action) {
    // A failure must not unwind through the event loop; the actions that answer failures
    // have done so already.
    try {
        // The caller's runner sees the action of the button that was clicked.
        m_runAction(action);
    } catch (const std::exception& error) {
        qWarning().noquote() << action.buttonName << "failed:" << error.what();
    }
}

}  // namespace launcher
