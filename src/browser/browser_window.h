#pragma once
// The browser window: one per process, built on first use and rebuilt from its design after
// the user closed it. Qt WebEngine is loaded only when the window is first shown.
#include <QString>

#include "forms/form.h"

namespace browser {

class BrowserView;

class BrowserWindow {
  public:
    // The single instance (the object lives for the whole process; its window comes and goes).
    static BrowserWindow& instance();

    // Makes the window visible, modeless and ownerless; builds it from its design first
    // (loaded(): opening animation, then the first resized()) if it does not exist. A shown window
    // keeps its state (normal, maximized or minimized).
    void show();
    void setWindowState(forms::WindowState state);
    // Outer size in twips; throw forms::InvalidStateError while maximized or minimized.
    void setOuterWidth(int twips);
    void setOuterHeight(int twips);
    // browserView()->navigate(address): returns at once, the page loads in the background. Throws
    // when the window is not open or its browser component could not be loaded.
    void navigate(const QString& address);

    // The open window, or nullptr when it is not open.
    forms::Form* window() const;
    // The open window's browser component, or nullptr (window not open, component missing).
    BrowserView* browserView() const;

  private:
    BrowserWindow() = default;
    class Window;
    Window* m_window = nullptr;  // owned by Qt (deleted on close); cleared when closed
};

// Call before the QApplication exists: turns Chromium's sandbox off only when the process
// runs as root, and keeps whatever the user put in QTWEBENGINE_CHROMIUM_FLAGS. (The shared
// OpenGL context that Qt WebEngine needs is made when the window is first shown.)
void prepareEnvironment();

}  // namespace browser
