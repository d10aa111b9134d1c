/*
 * Forwards each BrowserTarget and WarmingEngine call to browser::BrowserWindow::instance() or
 * browser::EngineWarming::instance(). Each method fetches the instance itself, so this file keeps
 * no browser state of its own.
 */
#include "launcher/browser_window_target.h"

#include "browser/browser_window.h"
#include "browser/engine_warming.h"

namespace launcher {

void BrowserWindowTarget::show() { browser::BrowserWindow::instance().show(); }

void BrowserWindowTarget::maximize() {
    browser::BrowserWindow::instance().setWindowState(forms::WindowState::Maximized);
}

// No exception is caught here; what the window throws for a maximized or minimized state reaches
// the caller.
void BrowserWindowTarget::setOuterWidth(int twips) {
    browser::BrowserWindow::instance().setOuterWidth(twips);
}

void BrowserWindowTarget::setOuterHeight(int twips) {
    browser::BrowserWindow::instance().setOuterHeight(twips);
}

void BrowserWindowTarget::navigate(const QString& address) {
    browser::BrowserWindow::instance().navigate(address);
}

void BrowserEngineWarming::warm() { browser::EngineWarming::instance().warm(); }

void BrowserEngineWarming::letGo() { browser::EngineWarming::instance().letGo(); }

}  // namespace launcher
