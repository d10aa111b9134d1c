// The candy button's state machine: flags, painted look and events for every host input,
// and the pointer entry and leave rules of its message callback.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "candybutton/candy_button.h"
#include "candybutton/recording_button_host.h"
#include "forms/leave_tracking.h"
#include "forms/modules.h"
#include "forms/window_registry.h"

namespace candy {
namespace {

using testing::RecordingButtonHost;
using Log = std::vector<std::string>;

// One value for each host input; deliver() turns each into the matching CandyButton call.
enum class Input {
    Show,
    Resize,
    MouseDown,
    MouseUp,
    MouseMove,
    Click,
    DblClick,
    KeyDown,
    KeyUp,
    GotFocus,
    LostFocus,
    PointerMove,   // WM_MOUSEMOVE reaching the message callback
    PointerLeave,  // WM_MOUSELEAVE
    SetChecked,
    ShowDown,  // the host holds the button down (args.button 1) or lets it go (0)
};

// The three flags a test can set and read back: checked, hovering and focus look.
struct Flags {
    bool checked = false;
    bool hovering = false;
    bool focusLook = false;
};

// The defaults give the left button (1), no modifiers and the point (10, 10), inside the 89 x 33
// button. KeyDown and KeyUp read button as a key code, 13 for Enter and 32 for Space, and
// SetChecked and ShowDown treat any nonzero value as true.
struct Args {
    short button = 1;  // mouse button, key code, or the WM_MOUSEMOVE wParam
    short modifiers = 0;
    float x = 10;
    float y = 10;
};

void deliver(CandyButton& b, Input input, Args a) {
    // handled, result and user are out-parameters of onSubclassMessage; deliver discards what they
    // return.
    bool handled = false;
    forms::LRESULT result = 0;
    std::intptr_t user = 0;
    switch (input) {
        case Input::Show:
            return b.onShow();
        case Input::Resize:
            return b.onResize();
        case Input::MouseDown:
            return b.onMouseDown(a.button, a.modifiers, a.x, a.y);
        case Input::MouseUp:
            return b.onMouseUp(a.button, a.modifiers, a.x, a.y);
        case Input::MouseMove:
            return b.onMouseMove(a.button, a.modifiers, a.x, a.y);
        case Input::Click:
            return b.onClick();
        case Input::DblClick:
            return b.onDblClick();
        case Input::KeyDown:
            return b.onKeyDown(a.button, a.modifiers);
        case Input::KeyUp:
            return b.onKeyUp(a.button, a.modifiers);
        case Input::GotFocus:
            return b.onGotFocus();
        case Input::LostFocus:
            return b.onLostFocus();
        case Input::PointerMove:
            // A pointer move goes through the message callback, not through onMouseMove. x and y
            // are truncated to int and packed into the lParam, and button becomes the wParam of
            // held keys and buttons.
            return b.onSubclassMessage(
                false, handled, result, 0, forms::WM_MOUSEMOVE,
                static_cast<forms::WPARAM>(a.button),
                forms::makeMouseLParam(static_cast<int>(a.x), static_cast<int>(a.y)), user);
        case Input::PointerLeave:
            return b.onSubclassMessage(false, handled, result, 0, forms::WM_MOUSELEAVE, 0, 0, user);
        case Input::SetChecked:
            return b.setChecked(a.button != 0);
        case Input::ShowDown:
            return b.showDown(a.button != 0);
    }
}

// Brings a fresh button into the given flags through its own inputs.
void prepare(CandyButton& b, const Flags& f) {
    // onResize comes first; in the resize row it logs a region and a paint. The hover flag is
    // reached by a pointer entry at (10, 10) with no button held, and the focus look by gaining
    // focus.
    b.onResize();
    if (f.checked) b.setChecked(true);
    if (f.hovering) deliver(b, Input::PointerMove, {0, 0, 10, 10});
    if (f.focusLook) b.onGotFocus();
    // The asserts check that these inputs really produced the requested flags before the row's own
    // input is delivered.
    ASSERT_EQ(b.isChecked(), f.checked);
    ASSERT_EQ(b.isHovering(), f.hovering);
    ASSERT_EQ(b.focusLook(), f.focusLook);
}

// In the table, paint:4 follows a checked button, paint:3 a hovering one, paint:2 the focus look
// alone, paint:1 a press and paint:0 the rest. Events are logged with their arguments, and
// notify:Checked marks the property notice.
struct Row {
    const char* name;
    Flags before;
    Input input;
    Args args;
    Flags after;  // `checked` is never changed by an input
    Log log;      // paints and events in the order they happened
};

// The fields are listed in the order checked, hovering, focus look.
constexpr Flags kNone{};
constexpr Flags kHover{false, true, false};
constexpr Flags kFocus{false, false, true};
constexpr Flags kHoverFocus{false, true, true};
constexpr Flags kChecked{true, false, false};
constexpr Flags kCheckedHoverFocus{true, true, true};

// The button is 89 x 33 pixels.
const Row kRows[] = {
    // 1, 2
    {"1 show", kHoverFocus, Input::Show, {}, kHoverFocus, {"paint:0"}},
    {"1 show checked", kChecked, Input::Show, {}, kChecked, {"paint:4"}},
    {"2 resize, style 0", kHover, Input::Resize, {}, kHover, {"region:none", "paint:0"}},
    // 3
    {"3 left down",
     kHover,
     Input::MouseDown,
     {1, 0, 5, 6},
     kHoverFocus,
     {"paint:1", "event:MouseDown(1,0,5,6)"}},
    {"3 right down sets focus look",
     kNone,
     Input::MouseDown,
     {2, 1, 5, 6},
     kFocus,
     {"paint:1", "event:MouseDown(2,1,5,6)"}},
    {"3 middle down on checked",
     kChecked,
     Input::MouseDown,
     {4, 0, 5, 6},
     {true, false, true},
     {"paint:4", "event:MouseDown(4,0,5,6)"}},
    // 4 to 6
    {"4 up while hovering",
     kHoverFocus,
     Input::MouseUp,
     {1, 0, 5, 6},
     kHoverFocus,
     {"paint:3", "event:MouseUp(1,0,5,6)"}},
    {"5 up outside with focus look",
     kFocus,
     Input::MouseUp,
     {1, 0, -20, 6},
     kFocus,
     {"paint:2", "event:MouseUp(1,0,-20,6)"}},
    {"6 up on checked",
     kCheckedHoverFocus,
     Input::MouseUp,
     {1, 0, 5, 6},
     kCheckedHoverFocus,
     {"event:MouseUp(1,0,5,6)"}},
    {"6 up with both flags false",
     kNone,
     Input::MouseUp,
     {2, 0, 5, 6},
     kNone,
     {"event:MouseUp(2,0,5,6)"}},
    // 7, 8
    {"7 left drag out to the left",
     kHoverFocus,
     Input::MouseMove,
     {1, 0, -1, 6},
     kFocus,
     {"event:MouseMove(1,0,-1,6)", "paint:0"}},
    {"7 left drag beyond the width",
     kHover,
     Input::MouseMove,
     {1, 0, 89.5f, 6},
     kNone,
     {"event:MouseMove(1,0,89.5,6)", "paint:0"}},
    {"7 left drag above",
     kHover,
     Input::MouseMove,
     {1, 0, 5, -0.25f},
     kNone,
     {"event:MouseMove(1,0,5,-0.25)", "paint:0"}},
    {"7 left drag below, not hovering",
     kNone,
     Input::MouseMove,
     {1, 0, 5, 34},
     kNone,
     {"event:MouseMove(1,0,5,34)", "paint:0"}},
    {"7 on checked paints checked",
     kCheckedHoverFocus,
     Input::MouseMove,
     {1, 0, 100, 6},
     {true, false, true},
     {"event:MouseMove(1,0,100,6)", "paint:4"}},
    {"8 exactly on the width is inside",
     kHover,
     Input::MouseMove,
     {1, 0, 89, 33},
     kHover,
     {"event:MouseMove(1,0,89,33)"}},
    {"8 at the origin is inside",
     kHover,
     Input::MouseMove,
     {1, 0, 0, 0},
     kHover,
     {"event:MouseMove(1,0,0,0)"}},
    {"8 right drag out",
     kHover,
     Input::MouseMove,
     {2, 0, -5, 6},
     kHover,
     {"event:MouseMove(2,0,-5,6)"}},
    {"8 left and right drag out",
     kHover,
     Input::MouseMove,
     {3, 0, -5, 6},
     kHover,
     {"event:MouseMove(3,0,-5,6)"}},
    {"8 move inside", kHover, Input::MouseMove, {0, 0, 5, 6}, kHover, {"event:MouseMove(0,0,5,6)"}},
    // 9, 10
    {"9 click", kHoverFocus, Input::Click, {}, kHoverFocus, {"event:Click"}},
    {"9 click on checked", kChecked, Input::Click, {}, kChecked, {"event:Click"}},
    {"10 double-click", kHover, Input::DblClick, {}, kHover, {"paint:1", "event:DblClick"}},
    // 11 to 13
    {"11 enter down",
     kNone,
     Input::KeyDown,
     {13, 4},
     kFocus,
     {"paint:1", "event:MouseDown(1,0,0,0)"}},
    {"12 enter up while hovering",
     kHoverFocus,
     Input::KeyUp,
     {13, 4},
     kHoverFocus,
     {"paint:3", "event:MouseUp(1,0,0,0)"}},
    {"12 enter up with focus look",
     kFocus,
     Input::KeyUp,
     {13, 0},
     kFocus,
     {"paint:2", "event:MouseUp(1,0,0,0)"}},
    {"12 enter up on checked",
     kChecked,
     Input::KeyUp,
     {13, 0},
     kChecked,
     {"event:MouseUp(1,0,0,0)"}},
    {"13 space down", kNone, Input::KeyDown, {32, 0}, kNone, {}},
    {"13 space up", kHoverFocus, Input::KeyUp, {32, 0}, kHoverFocus, {}},
    {"13 key 10 down", kHover, Input::KeyDown, {10, 0}, kHover, {}},
    // 14, 15
    {"14 focus gained", kNone, Input::GotFocus, {}, kFocus, {"paint:2"}},
    {"14 focus gained while hovering", kHover, Input::GotFocus, {}, kHoverFocus, {}},
    {"14 focus gained on checked", kChecked, Input::GotFocus, {}, {true, false, true}, {}},
    {"15 focus lost while hovering", kHoverFocus, Input::LostFocus, {}, kHover, {"paint:0"}},
    {"15 focus lost", kFocus, Input::LostFocus, {}, kNone, {"paint:0"}},
    {"15 focus lost on checked", kCheckedHoverFocus, Input::LostFocus, {}, {true, true, false}, {}},
    // 16, 17
    {"16 pointer entry",
     kFocus,
     Input::PointerMove,
     {0, 0, 10, 10},
     kHoverFocus,
     {"event:MouseEnter", "paint:3"}},
    {"16 pointer entry on checked",
     kChecked,
     Input::PointerMove,
     {0, 0, 10, 10},
     {true, true, false},
     {"event:MouseEnter", "paint:4"}},
    {"16 no second entry", kHover, Input::PointerMove, {0, 0, 20, 20}, kHover, {}},
    {"17 leave with focus look",
     kHoverFocus,
     Input::PointerLeave,
     {},
     kFocus,
     {"event:MouseLeave", "paint:2"}},
    {"17 leave", kHover, Input::PointerLeave, {}, kNone, {"event:MouseLeave", "paint:0"}},
    {"17 leave on checked",
     kCheckedHoverFocus,
     Input::PointerLeave,
     {},
     {true, false, true},
     {"event:MouseLeave"}},
    {"17 late leave after a drag out",
     kFocus,
     Input::PointerLeave,
     {},
     kFocus,
     {"event:MouseLeave", "paint:2"}},
    // 18
    {"18 checked set",
     kHover,
     Input::SetChecked,
     {1},
     {true, true, false},
     {"paint:4", "notify:Checked"}},
    {"18 unchecked while hovering",
     kCheckedHoverFocus,
     Input::SetChecked,
     {0},
     {false, true, true},
     {"paint:3", "notify:Checked"}},
    {"18 unchecked", kChecked, Input::SetChecked, {0}, kNone, {"paint:0", "notify:Checked"}},
};

// Each row gets a fresh host and button, which is brought to its before-flags and then cleared, so
// the log holds only what the one input did. In the rows, a left drag (button 1) to a point
// outside 0..89 by 0..33 clears hovering and paints normal after the MouseMove event, while 89 and
// 33 themselves count as inside. Mouse up paints nothing on a checked button or on one with
// neither flag, and Enter reports a left press at (0, 0).
TEST(CandyButtonTransitionTable, EveryInputChangesFlagsPaintsAndRaisesAsTabled) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        RecordingButtonHost host;
        CandyButton button(host);
        prepare(button, row.before);
        host.clear();

        deliver(button, row.input, row.args);

        EXPECT_EQ(button.isChecked(), row.after.checked);
        EXPECT_EQ(button.isHovering(), row.after.hovering);
        EXPECT_EQ(button.focusLook(), row.after.focusLook);
        EXPECT_EQ(host.log, row.log);
    }
}

// Under Qt's keyboard rule the keys are the host's: it shows the pressed look through
// showDown(), which paints only what the face does not show yet.
TEST(CandyButtonQtKeyboardRule, KeysAreTheHostsAndTheHostShowsTheDownLook) {
    struct Step {
        Input input;
        Args args;
    };
    const struct {
        const char* name;
        Flags before;
        std::vector<Step> steps;
        Log log;
    } rows[] = {
        {"Enter neither presses nor clicks",
         kFocus,
         {{Input::KeyDown, {13}}, {Input::KeyUp, {13}}},
         {}},
        {"Space is left to the host", kFocus, {{Input::KeyDown, {32}}, {Input::KeyUp, {32}}}, {}},
        {"down and up with the focus",
         kFocus,
         {{Input::ShowDown, {1}}, {Input::ShowDown, {0}}},
         {"paint:1", "paint:2"}},
        {"down and up under the pointer",
         kHoverFocus,
         {{Input::ShowDown, {1}}, {Input::ShowDown, {0}}},
         {"paint:1", "paint:3"}},
        {"down and up without focus or pointer",
         kNone,
         {{Input::ShowDown, {1}}, {Input::ShowDown, {0}}},
         {"paint:1", "paint:0"}},
        {"held down twice paints once",
         kFocus,
         {{Input::ShowDown, {1}}, {Input::ShowDown, {1}}},
         {"paint:1"}},
        {"let go at rest paints nothing", kFocus, {{Input::ShowDown, {0}}}, {}},
        {"a checked button stays checked",
         kChecked,
         {{Input::ShowDown, {1}}, {Input::ShowDown, {0}}},
         {}},
        {"after a mouse press the pressed look is shown already",
         kHoverFocus,
         {{Input::MouseDown, {1, 0, 10, 10}}, {Input::ShowDown, {1}}},
         {"paint:1", "event:MouseDown(1,0,10,10)"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingButtonHost host;
        CandyButton button(host);
        // The keyboard rule is set before prepare, so every step below runs under Qt's rule.
        button.setKeyboardRule(KeyboardRule::QtButton);
        prepare(button, row.before);
        host.clear();
        // showDown(true) paints the pressed look 1. showDown(false) paints the look the flags call
        // for: 2 with focus, 3 under the pointer and 0 with neither. A second showDown(true), a
        // let-go at rest, a checked button and a press that is already shown paint nothing.
        for (const Step& step : row.steps) deliver(button, step.input, step.args);
        EXPECT_EQ(host.log, row.log);
    }
}

// The host's mouse-move handler edits the arguments before the button decides whether a left drag
// has left the control, so the edits choose the outcome. For example, moving x to -1 turns an
// inside move into a leave, and turning the left button into the right stops an outside move from
// counting.
TEST(CandyButtonMouseMove, HandlerChangesDecideTheOutsideTest) {
    const struct {
        const char* name;
        Args delivered;
        std::function<void(MouseEventArgs&)> handler;
        bool paintsNormal;
    } cases[] = {
        {"handler moves an inside point out",
         {1, 0, 5, 5},
         [](MouseEventArgs& e) { e.x = -1; },
         true},
        {"handler moves an outside point in",
         {1, 0, 5, 50},
         [](MouseEventArgs& e) { e.y = 5; },
         false},
        {"handler turns the left button into the right",
         {1, 0, -5, 5},
         [](MouseEventArgs& e) { e.button = 2; },
         false},
        {"handler turns the right button into the left",
         {2, 0, 95, 5},
         [](MouseEventArgs& e) { e.button = 1; },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingButtonHost host;
        host.onMouseMove = c.handler;
        CandyButton button(host);
        prepare(button, kHover);
        host.clear();
        // The arguments are passed by reference, so after the call a holds what the handler left.
        Args a = c.delivered;
        button.onMouseMove(a.button, a.modifiers, a.x, a.y);
        EXPECT_EQ(button.isHovering(), !c.paintsNormal);
        // What the handler left goes back to whoever reported the move.
        MouseEventArgs changed{c.delivered.button, c.delivered.modifiers, c.delivered.x,
                               c.delivered.y};
        // Running the handler on a fresh copy gives the edited values that a is compared with.
        c.handler(changed);
        EXPECT_EQ(a.button, changed.button);
        EXPECT_EQ(a.x, changed.x);
        EXPECT_EQ(a.y, changed.y);
        // Only paint entries are compared: a paint of look 0 when the drag counts as leaving, and
        // none otherwise.
        EXPECT_EQ(host.entries("paint:"), c.paintsNormal ? Log{"paint:0"} : Log{});
    }
}

// Sequences of messages reaching the callback, each with the events and paints it causes on
// its own.
TEST(CandyButtonPointerEntry, EntryIsStrictAndEntriesAlternateWithLeaves) {
    const Log entry{"event:MouseEnter", "paint:3"};
    const Log leaveLog{"event:MouseLeave", "paint:0"};
    struct Msg {
        bool leave;
        forms::WPARAM wParam;
        int x, y;
        Log log;
    };
    const Msg leave{true, 0, 0, 0, leaveLog};
    const struct {
        const char* name;
        std::vector<Msg> messages;
    } cases[] = {
        {"column 0 is no entry, column 1 is", {{false, 0, 0, 10, {}}, {false, 0, 1, 10, entry}}},
        {"row 0 is no entry, row 1 is", {{false, 0, 10, 0, {}}, {false, 0, 10, 1, entry}}},
        {"the width is outside, the last column inside",
         {{false, 0, 89, 10, {}}, {false, 0, 88, 10, entry}}},
        {"the height is outside, the last row inside",
         {{false, 0, 10, 33, {}}, {false, 0, 10, 32, entry}}},
        {"the far corner is inside", {{false, 0, 88, 32, entry}}},
        {"negative positions are outside", {{false, 0, -3, 10, {}}, {false, 0, 10, -3, {}}}},
        {"left button alone held is no entry", {{false, 1, 10, 10, {}}, {false, 0, 10, 10, entry}}},
        {"left button and shift held is an entry", {{false, 5, 10, 10, entry}}},
        {"right button held is an entry", {{false, 2, 10, 10, entry}}},
        {"moves inside after entry raise nothing",
         {{false, 0, 10, 10, entry}, {false, 0, 20, 10, {}}, {false, 0, 30, 10, {}}}},
        {"enter and leave alternate",
         {{false, 0, 10, 10, entry},
          {false, 0, 11, 10, {}},
          leave,
          {false, 0, 12, 10, entry},
          leave}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingButtonHost host;
        CandyButton button(host);
        button.onResize();
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            const Msg& m = c.messages[i];
            host.clear();
            deliver(button, m.leave ? Input::PointerLeave : Input::PointerMove,
                    {static_cast<short>(m.wParam), 0, static_cast<float>(m.x),
                     static_cast<float>(m.y)});
            EXPECT_EQ(host.log, m.log) << "message " << i;
        }
    }
}

TEST(CandyButtonPointerEntry, OtherMessagesAreIgnored) {
    RecordingButtonHost host;
    CandyButton button(host);
    button.onResize();
    host.clear();
    bool handled = false;
    forms::LRESULT result = 7;
    std::intptr_t user = 3;
    // Mouse-down, focus and size messages leave the log, the hover flag, handled and result as
    // they were, even with a point inside the button.
    for (const forms::UINT message : {forms::WM_LBUTTONDOWN, forms::WM_SETFOCUS, forms::WM_SIZE}) {
        button.onSubclassMessage(true, handled, result, 0, message, 0,
                                 forms::makeMouseLParam(10, 10), user);
    }
    EXPECT_EQ(host.log, Log{});
    EXPECT_FALSE(button.isHovering());
    EXPECT_FALSE(handled);
    EXPECT_EQ(result, 7);
}

// The host's registered window with the button's interception on it: the messages go
// through the subclassing service, and the entry asks the forms layer for one leave notice.
TEST(CandyButtonPointerEntry, InterceptedWindowRequestsOneLeaveNoticePerEntry) {
    // Clears the forms layer's registry and leave requests, so earlier tests leave no pending
    // notice behind.
    forms::testing::reset();
    RecordingButtonHost host;
    const forms::HWND window = host.window;
    CandyButton button(host);
    MemoryPropertyBag bag;
    // Reading an empty bag is enough for the button to track leaves, as the assert checks.
    button.readProperties(bag);
    button.onResize();
    ASSERT_TRUE(button.trackLeave());
    host.clear();

    // The message is sent to the host's window handle, so it reaches the button only through the
    // interception installed on that window.
    forms::sendMessage(window, forms::WM_MOUSEMOVE, 0, forms::makeMouseLParam(10, 10));
    EXPECT_TRUE(button.isHovering());
    EXPECT_TRUE(forms::leaveRequestPending(window));
    EXPECT_EQ(host.log, (Log{"event:MouseEnter", "paint:3"}));

    // The fake window is never under the pointer: the notice follows from the event loop.
    host.clear();
    // The pending leave request is answered on the event loop: the request clears, hovering drops,
    // and MouseLeave and a normal paint follow.
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms::leaveRequestPending(window));
    EXPECT_FALSE(button.isHovering());
    EXPECT_EQ(host.log, (Log{"event:MouseLeave", "paint:0"}));

    // Without tracking no notice is requested.
    host.clear();
    // A second button on the same host that never read its properties: entry still sets hovering,
    // but no leave request is made for the window.
    CandyButton untracked(host);
    bool handled = false;
    forms::LRESULT result = 0;
    std::intptr_t user = 0;
    untracked.onSubclassMessage(false, handled, result, window, forms::WM_MOUSEMOVE, 0,
                                forms::makeMouseLParam(10, 10), user);
    EXPECT_TRUE(untracked.isHovering());
    EXPECT_FALSE(forms::leaveRequestPending(window));
}

// Every input in the table is delivered in order to one button that starts checked, hovering and
// focused, and no entry in the log may begin with event:Status.
TEST(CandyButtonEvents, StatusIsNeverRaised) {
    RecordingButtonHost host;
    CandyButton button(host);
    prepare(button, kCheckedHoverFocus);
    for (const Row& row : kRows) deliver(button, row.input, row.args);
    // rfind with position 0 can match only at the start of the string, so it tests for the prefix.
    for (const auto& entry : host.log) EXPECT_EQ(entry.rfind("event:Status", 0), std::string::npos);
}

}  // namespace
}  // namespace candy
