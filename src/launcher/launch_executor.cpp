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
    : m_browser(browser), m_about(about) {}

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
            m_about.Show();
            return;
    }
}

void LaunchExecutor::OpenPage(const LaunchAction& action) {
    m_browser.Show();
    if (action.kind == ActionKind::OpenPageMaximized) {
        m_browser.Maximize();
    } else {
        m_browser.SetOuterWidth(action.widthTwips);
        m_browser.SetOuterHeight(action.heightTwips);
    }
    m_browser.Navigate(action.address);
}

}  // namespace launcher
