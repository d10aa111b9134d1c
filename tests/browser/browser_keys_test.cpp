// The browser window's keys as a table, and the find bar's count.
#include "browser/engine/browser_keys.h"

#include <gtest/gtest.h>

#include "browser/engine/find_count.h"

namespace browser_test {
namespace {

using browser::BrowserKey;

// One row of the key table: `name` becomes the test's own name through the generator at the end of
// the suite, `key` is a Qt key code, and an empty `action` means browserKeyFor must return
// nothing, so the key is left to the page.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<BrowserKey> action;
};

class BrowserKeyTest : public ::testing::TestWithParam<KeyCase> {};

// browserKeyFor gets the key and modifiers as they are, and its optional result must match the row
// exactly: an empty optional equals only an empty optional.
TEST_P(BrowserKeyTest, AsksForWhatBrowsersDo) {
    EXPECT_EQ(browser::browserKeyFor(GetParam().key, GetParam().modifiers), GetParam().action);
}

// Short flag names keep each row on one line; rows combine them with |, as in kCtrl | kShift for
// Ctrl+Shift+R.
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// The generator returns each row's name unchanged, so names must stay unique and made of letters,
// digits and underscores, as GoogleTest requires. The rows show that the keypad flag and Shift
// still zoom, that Alt added to Ctrl+Plus stops the zoom, and that Ctrl+Shift+P is not Print.
INSTANTIATE_TEST_SUITE_P(
    Keys, BrowserKeyTest,
    ::testing::Values(
        KeyCase{"CtrlEquals", Qt::Key_Equal, kCtrl, BrowserKey::ZoomIn},
        KeyCase{"CtrlPlus", Qt::Key_Plus, kCtrl, BrowserKey::ZoomIn},
        KeyCase{"CtrlShiftPlus", Qt::Key_Plus, kCtrl | kShift, BrowserKey::ZoomIn},
        KeyCase{"CtrlKeypadPlus", Qt::Key_Plus, kCtrl | Qt::KeypadModifier, BrowserKey::ZoomIn},
        KeyCase{"CtrlMinus", Qt::Key_Minus, kCtrl, BrowserKey::ZoomOut},
        KeyCase{"CtrlKeypadMinus", Qt::Key_Minus, kCtrl | Qt::KeypadModifier, BrowserKey::ZoomOut},
        KeyCase{"CtrlZero", Qt::Key_0, kCtrl, BrowserKey::ZoomReset},
        KeyCase{"PlusAloneIsThePages", Qt::Key_Plus, kNone, std::nullopt},
        KeyCase{"ZeroAloneIsThePages", Qt::Key_0, kNone, std::nullopt},
        KeyCase{"CtrlAltPlusIsNotZoom", Qt::Key_Plus, kCtrl | kAlt, std::nullopt},
        KeyCase{"CtrlF", Qt::Key_F, kCtrl, BrowserKey::Find},
        KeyCase{"F3", Qt::Key_F3, kNone, BrowserKey::FindNext},
        KeyCase{"ShiftF3", Qt::Key_F3, kShift, BrowserKey::FindPrevious},
        KeyCase{"FAloneIsThePages", Qt::Key_F, kNone, std::nullopt},
        KeyCase{"AltLeft", Qt::Key_Left, kAlt, BrowserKey::Back},
        KeyCase{"AltRight", Qt::Key_Right, kAlt, BrowserKey::Forward},
        KeyCase{"LeftAloneIsThePages", Qt::Key_Left, kNone, std::nullopt},
        KeyCase{"BrowserBackKey", Qt::Key_Back, kNone, BrowserKey::Back},
        KeyCase{"BackspaceIsThePages", Qt::Key_Backspace, kNone, std::nullopt},
        KeyCase{"ShiftBackspaceIsThePages", Qt::Key_Backspace, kShift, std::nullopt},
        KeyCase{"F5", Qt::Key_F5, kNone, BrowserKey::Reload},
        KeyCase{"CtrlR", Qt::Key_R, kCtrl, BrowserKey::Reload},
        KeyCase{"ShiftF5", Qt::Key_F5, kShift, BrowserKey::ReloadBypassingCache},
        KeyCase{"CtrlF5", Qt::Key_F5, kCtrl, BrowserKey::ReloadBypassingCache},
        KeyCase{"CtrlShiftR", Qt::Key_R, kCtrl | kShift, BrowserKey::ReloadBypassingCache},
        KeyCase{"RAloneIsThePages", Qt::Key_R, kNone, std::nullopt},
        KeyCase{"Escape", Qt::Key_Escape, kNone, BrowserKey::Stop},
        KeyCase{"ShiftEscapeIsThePages", Qt::Key_Escape, kShift, std::nullopt},
        KeyCase{"CtrlP", Qt::Key_P, kCtrl, BrowserKey::Print},
        KeyCase{"CtrlShiftPIsThePages", Qt::Key_P, kCtrl | kShift, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One find-bar case: `active` is the match number as the engine reports it, `matches` the total,
// `searched` whether a search has run, and `text` the expected label in UTF-8.
struct CountCase {
    int active;
    int matches;
    bool searched;
    const char* text;
};

class FindCountTest : public ::testing::TestWithParam<CountCase> {};

// The expected text is turned into a QString before comparing, since findCountText returns a
// QString.
TEST_P(FindCountTest, ShowsTheMatchAndTheTotal) {
    EXPECT_EQ(browser::findCountText(GetParam().active, GetParam().matches, GetParam().searched),
              QString::fromUtf8(GetParam().text));
}

// Traced rows: (3, 7, searched) gives "3/7". (0, 4, searched) gives "1/4", so an active value of 0
// is shown as the first match while matches exist. (0, 0, searched) stays "0/0". Without a search
// the label stays blank.
INSTANTIATE_TEST_SUITE_P(Counts, FindCountTest,
                         ::testing::Values(CountCase{3, 7, true, "3/7"},
                                           CountCase{1, 1, true, "1/1"},
                                           CountCase{7, 7, true, "7/7"},
                                           CountCase{0, 0, true, "0/0"},
                                           // The engine's count before it settled on a match.
                                           CountCase{0, 4, true, "1/4"}, CountCase{0, 0, false, ""},
                                           CountCase{2, 120, true, "2/120"}));

}  // namespace
}  // namespace browser_test
