/*
 * Tests the window registry, which hands out handles for registered targets and sends messages to
 * each window's procedure. A message goes first to the procedure installed last, and each hook
 * reaches the earlier ones only through callWindowProc, ending at the target's defaultProc. Once a
 * window is unregistered its handle is dead for good: messages return 0, the process id reads 0,
 * and no later registration gets the handle again. The last test checks packing of signed 16-bit
 * mouse coordinates into an LPARAM.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/message_types.h"
#include "forms/window_registry.h"

namespace forms {
namespace {

// Answers 100 plus the message number, so a result shows the message reached the target and which
// one it was.
struct RecordingTarget : WindowTarget {
    std::vector<UINT> seen;
    LRESULT defaultProc(UINT message, WPARAM, LPARAM) override {
        seen.push_back(message);
        return 100 + static_cast<LRESULT>(message);
    }
};

// A hook that logs, then hands the message to the procedure it replaced.
struct Hook {
    std::string name;
    std::vector<std::string>* log;
    WndProc previous;
    // When set, the hook answers -1 itself and does not call the procedure it replaced.
    bool swallow = false;

    static LRESULT proc(void* context, HWND window, UINT message, WPARAM w, LPARAM l) {
        auto* self = static_cast<Hook*>(context);
        self->log->push_back(self->name);
        if (self->swallow) return -1;
        return callWindowProc(self->previous, window, message, w, l);
    }
    // A procedure is a function with its context; two calls on one hook give equal values, which
    // the check at 725 relies on.
    WndProc procedure() { return WndProc{&Hook::proc, this}; }
};

TEST(WindowRegistry, RegisteredWindowHandsMessagesToItsTarget) {
    RecordingTarget target;
    const HWND window = registerWindow(&target);
    EXPECT_TRUE(isWindow(window));
    EXPECT_EQ(getWindowProcessId(window), currentProcessId());
    // With no hooks the message goes straight to the target: 100 + WM_SIZE.
    EXPECT_EQ(sendMessage(window, WM_SIZE, 0, 0), 100 + static_cast<LRESULT>(WM_SIZE));
    EXPECT_EQ(target.seen, std::vector<UINT>{WM_SIZE});
    unregisterWindow(window);
    EXPECT_FALSE(isWindow(window));
    // After unregistering, the message returns 0 and never reaches the target.
    EXPECT_EQ(sendMessage(window, WM_SIZE, 0, 0), 0);
    EXPECT_EQ(target.seen.size(), 1u);
    EXPECT_EQ(getWindowProcessId(window), 0u);
}

TEST(WindowRegistry, ReplacedProceduresChainThroughThePreviousOnes) {
    RecordingTarget target;
    const HWND window = registerWindow(&target);
    std::vector<std::string> log;
    Hook first{"first", &log, {}};
    Hook second{"second", &log, {}};
    first.previous = setWindowProc(window, first.procedure());
    second.previous = setWindowProc(window, second.procedure());
    // The current procedure is the one installed last.
    EXPECT_EQ(getWindowProc(window), second.procedure());

    EXPECT_EQ(sendMessage(window, WM_MOUSEMOVE, 0, 0), 100 + static_cast<LRESULT>(WM_MOUSEMOVE));
    // The hook installed last runs first, then the one before it, then the target, whose value
    // comes back unchanged through both.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(target.seen, std::vector<UINT>{WM_MOUSEMOVE});

    // A hook that does not call on keeps the message from the window.
    second.swallow = true;
    // The -1 is the swallowing hook's answer; the target saw no WM_KEYDOWN.
    EXPECT_EQ(sendMessage(window, WM_KEYDOWN, 13, 0), -1);
    EXPECT_EQ(target.seen.size(), 1u);

    // Putting the previous procedures back restores the original behaviour.
    setWindowProc(window, second.previous);
    setWindowProc(window, first.previous);
    log.clear();
    sendMessage(window, WM_KEYUP, 13, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.seen.back(), WM_KEYUP);
    unregisterWindow(window);
}

TEST(WindowRegistry, SettingAProcedureOnANonWindowOrANullProcedureChangesNothing) {
    RecordingTarget target;
    const HWND window = registerWindow(&target);
    std::vector<std::string> log;
    Hook hook{"hook", &log, {}};
    // A null procedure is refused.
    EXPECT_FALSE(setWindowProc(window, WndProc{}));
    // A handle one past the registered one, which no registration in this test returned, is not a
    // window, and neither is 0.
    EXPECT_FALSE(setWindowProc(window + 1, hook.procedure()));
    EXPECT_FALSE(setWindowProc(0, hook.procedure()));
    // The message still reaches only the target: no hook was installed.
    sendMessage(window, WM_SIZE, 0, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.seen.size(), 1u);
    unregisterWindow(window);
}

TEST(WindowRegistry, HandlesAreNeverReused) {
    RecordingTarget a;
    const HWND first = registerWindow(&a);
    unregisterWindow(first);
    RecordingTarget b;
    const HWND second = registerWindow(&b);
    EXPECT_NE(first, second);
    // The old handle stays dead and does not reach the new target.
    EXPECT_EQ(sendMessage(first, WM_SIZE, 0, 0), 0);
    EXPECT_TRUE(b.seen.empty());
    unregisterWindow(second);
}

TEST(MouseLParam, PacksSignedSixteenBitCoordinates) {
    struct Case {
        int x, y;
    };
    // Covers zero, both signs and the ends of the signed 16-bit range on each axis.
    const Case cases[] = {{0, 0},  {1, 2},   {545, 426},      {-1, 0},
                          {0, -1}, {-5, -7}, {32767, -32768}, {-32768, 32767}};
    for (const Case& c : cases) {
        const LPARAM packed = makeMouseLParam(c.x, c.y);
        EXPECT_EQ(mouseX(packed), c.x) << c.x << "," << c.y;
        EXPECT_EQ(mouseY(packed), c.y) << c.x << "," << c.y;
    }
    // x fills the low 16 bits and y the high 16 bits: (3, 2) packs to 0x00020003.
    EXPECT_EQ(makeMouseLParam(3, 2), 0x00020003);
    // -1 is kept as its 16-bit two's complement, 0xFFFF, in the low word.
    EXPECT_EQ(makeMouseLParam(-1, 0) & 0xFFFF, 0xFFFF);
    // The sign of x is not carried into the y word.
    EXPECT_EQ(mouseY(makeMouseLParam(-1, 5)), 5);  // a negative x does not spill into y
}

}  // namespace
}  // namespace forms
