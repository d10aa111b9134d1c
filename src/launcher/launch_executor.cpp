#include "launcher/launch_executor.h"

#include <QDebug>

#include "forms/services.h"
#include "launcher/app_texts.h"
#include "launcher/external_opener.h"

namespace launcher {

namespace {

void showMessage(const char* text) {
    forms::messageBoxes().show(text, kApplicationTitle, forms::MessageIcon::None);
}

}  // namespace

LaunchExecutor::LaunchExecutor(BrowserTarget& browser, AboutTarget& about)
    : m_browser(browser), m_about(about) {}

void LaunchExecutor::run(const LaunchAction& action) {
    switch (action.kind) {
        case ActionKind::OpenPageMaximized:
        case ActionKind::OpenPageSized:
            if (!action.closeFirstOnFailure) {
                openPage(action);
                return;
            }
            try {
                openPage(action);
            } catch (...) {
                // The window is left as the failing step found it.
                showMessage(kCloseFirstMessage);
            }
            return;
        case ActionKind::OpenPageExternally:
            if (!openExternally(action.address)) {
                qWarning().noquote()
                    << "could not start the desktop's opener for" << action.address;
            }
            return;
        case ActionKind::ShowTroubleshooting:
            showMessage(kTroubleshootingText);
            return;
        case ActionKind::ShowAbout:
            m_about.show();
            return;
    }
}

void LaunchExecutor::openPage(const LaunchAction& action) {
    m_browser.show();
    if (action.kind == ActionKind::OpenPageMaximized) {
        m_browser.maximize();
    } else {
        m_browser.setOuterWidth(action.widthTwips);
        m_browser.setOuterHeight(action.heightTwips);
    }
    m_browser.navigate(action.address);
}

}  // namespace launcher
