/*
 * Maps a Qt key and its modifiers to a browser action by a linear search of a fixed table.
 * Modifiers are first cut down to Ctrl, Shift, Alt and Meta, and the result must equal a binding's
 * set exactly. So a keypad plus finds the same action as the main plus, while Ctrl+Alt+F or any
 * press with Meta finds none.
 */
#include "browser/engine/browser_keys.h"

#include <array>

namespace browser {
namespace {

// One table row: a Qt::Key code, the exact modifier set it needs, and the action it asks for.
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    BrowserKey action;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Plus is Shift and the equals key on most keyboards, so Ctrl+Shift+= and Ctrl+Shift++ zoom in
// as Ctrl+= and Ctrl++ do; Ctrl+Shift+- (underscore) zooms out.
constexpr std::array kBindings = {
    KeyBinding{Qt::Key_Equal, kCtrl, BrowserKey::ZoomIn},
    KeyBinding{Qt::Key_Equal, kCtrlShift, BrowserKey::ZoomIn},
    KeyBinding{Qt::Key_Plus, kCtrl, BrowserKey::ZoomIn},
    KeyBinding{Qt::Key_Plus, kCtrlShift, BrowserKey::ZoomIn},
    KeyBinding{Qt::Key_Minus, kCtrl, BrowserKey::ZoomOut},
    KeyBinding{Qt::Key_Minus, kCtrlShift, BrowserKey::ZoomOut},
    KeyBinding{Qt::Key_Underscore, kCtrlShift, BrowserKey::ZoomOut},
    KeyBinding{Qt::Key_0, kCtrl, BrowserKey::ZoomReset},
    KeyBinding{Qt::Key_F, kCtrl, BrowserKey::Find},
    KeyBinding{Qt::Key_F3, kNone, BrowserKey::FindNext},
    KeyBinding{Qt::Key_F3, kShift, BrowserKey::FindPrevious},
    KeyBinding{Qt::Key_Left, kAlt, BrowserKey::Back},
    KeyBinding{Qt::Key_Right, kAlt, BrowserKey::Forward},
    KeyBinding{Qt::Key_Back, kNone, BrowserKey::Back},
    KeyBinding{Qt::Key_Forward, kNone, BrowserKey::Forward},
    KeyBinding{Qt::Key_F5, kNone, BrowserKey::Reload},
    KeyBinding{Qt::Key_R, kCtrl, BrowserKey::Reload},
    KeyBinding{Qt::Key_F5, kShift, BrowserKey::ReloadBypassingCache},
    KeyBinding{Qt::Key_F5, kCtrl, BrowserKey::ReloadBypassingCache},
    KeyBinding{Qt::Key_R, kCtrlShift, BrowserKey::ReloadBypassingCache},
    KeyBinding{Qt::Key_Escape, kNone, BrowserKey::Stop},
    KeyBinding{Qt::Key_P, kCtrl, BrowserKey::Print},
};

}  // namespace

std::optional<BrowserKey> browserKeyFor(int key, Qt::KeyboardModifiers modifiers) {
    // Dropping the other flags (the keypad one among them) makes Ctrl with the keypad's 0 arrive
    // here as plain Ctrl and match ZoomReset.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const KeyBinding& binding : kBindings) {
        // No key and modifier pair appears twice in the table, so the order of the rows never
        // changes which action is found.
        if (binding.key == key && binding.modifiers == held) return binding.action;
    }
    // Backspace, plain letters and anything not listed stay with the page.
    return std::nullopt;
}

}  // namespace browser
