#include "launcher/launch_executor.h"

#include <QDebug>

#include "forms/services.h"
#include "launcher/app_texts.h"
#include "launcher/external_opener.h"

namespace launcher {

namespace {

void ShowMessage(const char* text) {
    forms::messageBoxes().show(text, kApplicationTitle, forms::MessageIcon::None);
}

}  // namespace

LaunchExecutor::LaunchExecutor(BrowserTarget& browser, AboutTarget& about)
    : browser_(browser), about_(about) {}

void LaunchExecutor::Run(const LaunchAction& action) {
    switch (action.kind) {
        case ActionKind::OpenPageMaximized:
        case ActionKind::OpenPageSized:
            if (!action.closeFirstOnFailure) {
                OpenPage(action);
                return;
            }
            try {
                OpenPage(action);
            } catch (...) {
                // The window is left as the failing step found it.
                ShowMessage(kCloseFirstMessage);
            }
            return;
        case ActionKind::OpenPageExternally:
            if (!OpenExternally(action.address)) {
                qWarning().noquote()
                    << "could not start the desktop's opener for" << action.address;
            }
            return;
        case ActionKind::ShowTroubleshooting:
            ShowMessage(kTroubleshootingText);
            return;
        case ActionKind::ShowAbout:
            about_.Show();
            return;
    }
}

void LaunchExecutor::OpenPage(const LaunchAction& action) {
    browser_.Show();
    if (action.kind == ActionKind::OpenPageMaximized) {
        browser_.Maximize();
    } else {
        browser_.SetOuterWidth(action.widthTwips);
        browser_.SetOuterHeight(action.heightTwips);
    }
    browser_.Navigate(action.address);
}

}  // namespace launcher
