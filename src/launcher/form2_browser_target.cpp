/*
 * Each method forwards its call unchanged to the browser window that browser::Form2::instance()
 * returns, with sizes in twips.
 */
#include "launcher/form2_browser_target.h"

#include "browser/form2.h"

namespace launcher {

void Form2BrowserTarget::Show() { browser::Form2::instance().Show(); }

void Form2BrowserTarget::Maximize() {
    browser::Form2::instance().setWindowState(forms::WindowState::Maximized);
}

void Form2BrowserTarget::SetOuterWidth(int twips) {
    browser::Form2::instance().setOuterWidth(twips);
}

void Form2BrowserTarget::SetOuterHeight(int twips) {
    browser::Form2::instance().setOuterHeight(twips);
}

void Form2BrowserTarget::Navigate(const QString& address) {
    browser::Form2::instance().Navigate(address);
}

}  // namespace launcher
