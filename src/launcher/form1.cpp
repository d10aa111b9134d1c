#include "launcher/form1.h"

#include <QDebug>
#include <exception>

#include "forms/window_registry.h"

namespace launcher {

Form1::Form1(const Form1Design& design, ActionRunner actionRunner)
    : forms::Form(design.window), runAction_(std::move(actionRunner)) {
    setObjectName(QStringLiteral("Form1"));
    for (const ButtonDesign& buttonDesign : design.buttons) {
        buttons_.push_back(CreateLauncherButton(
            this, buttonDesign, [this, action = buttonDesign.action] { runAction(action); }));
    }
    image1_ = new forms::ImageBox(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setPicture(design.image1.picture);
    image1_->setPositionTwips(design.image1.left, design.image1.top);
    image1_->setToolTipText(design.image1.toolTipText);

    connect(this, &forms::Form::Load, this, &Form1::onLoad);
    connect(this, &forms::Form::MouseDown, this, &Form1::onBackgroundMouseDown);
    connect(this, &forms::Form::DblClick, this, &forms::Form::Unload);
}

LauncherButton* Form1::button(const QString& name) const {
    for (LauncherButton* b : buttons_) {
        if (b->objectName() == name) return b;
    }
    return nullptr;
}

void Form1::onLoad() {
    forms::AnimateWindow(handle(), 300, forms::AW_CENTER);
    Refresh();
}

// Which button, the shift state and the position do not matter: any press drags.
void Form1::onBackgroundMouseDown() {
    forms::ReleaseCapture();
    forms::SendMessage(handle(), forms::WM_NCLBUTTONDOWN, forms::HTCAPTION, 0);
}

void Form1::runAction(const LaunchAction& action) {
    // A failure must not unwind through the event loop; the actions that answer failures
    // have done so already.
    try {
        runAction_(action);
    } catch (const std::exception& error) {
        qWarning().noquote() << action.buttonName << "failed:" << error.what();
    }
}

}  // namespace launcher
