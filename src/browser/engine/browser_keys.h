#pragma once
// The browser window's keys, as in every browser: what a key press asks of the page.
#include <qnamespace.h>

#include <optional>

namespace browser {

enum class BrowserKey {
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Find,
    FindNext,
    FindPrevious,
    Back,
    Forward,
    Reload,
    ReloadBypassingCache,
    Stop,
    Print,
};

// What the key `key` (a Qt::Key) pressed with `modifiers` asks for; nothing for a key the page
// keeps. Keypad keys count as the main keyboard's. Backspace is the page's: going back on it
// would lose what people type in forms.
std::optional<BrowserKey> browserKeyFor(int key, Qt::KeyboardModifiers modifiers);

}  // namespace browser
