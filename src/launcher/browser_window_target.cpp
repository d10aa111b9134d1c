#include "launcher/browser_window_target.h"

#include "browser/browser_window.h"

namespace launcher {

void BrowserWindowTarget::Show() { browser::BrowserWindow::instance().Show(); }

void BrowserWindowTarget::Maximize() {
    browser::BrowserWindow::instance().setWindowState(forms::WindowState::Maximized);
}

void BrowserWindowTarget::SetOuterWidth(int twips) {
    browser::BrowserWindow::instance().setOuterWidth(twips);
}

void BrowserWindowTarget::SetOuterHeight(int twips) {
    browser::BrowserWindow::instance().setOuterHeight(twips);
}

void BrowserWindowTarget::Navigate(const QString& address) {
    browser::BrowserWindow::instance().Navigate(address);
}

}  // namespace launcher
