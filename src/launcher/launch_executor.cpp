#include "launcher/launch_executor.h"

#include <QDebug>
#include <stdexcept>

#include "forms/desktop_opener.h"
#include "forms/event_edge.h"
#include "forms/services.h"
#include "launcher/app_texts.h"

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
            // The window is left as the failing step found it. A window refuses a step with a
            // runtime error (a state it cannot be sized in, a page it cannot take); anything
            // else is a fault of the program, answered the same way but written to the log.
            try {
                openPage(action);
            } catch (const std::runtime_error&) {
                showMessage(kCloseFirstMessage);
            } catch (const std::exception& error) {
                forms::logEscapedException("opening a page", &error);
                showMessage(kCloseFirstMessage);
            } catch (...) {
                forms::logEscapedException("opening a page", nullptr);
                showMessage(kCloseFirstMessage);
            }
            return;
        case ActionKind::OpenPageExternally:
            if (!forms::openExternally(action.address)) {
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
