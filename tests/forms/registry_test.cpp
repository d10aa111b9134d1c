#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/message_types.h"
#include "forms/window_registry.h"

namespace forms {
namespace {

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
    bool swallow = false;

    static LRESULT proc(void* context, HWND window, UINT message, WPARAM w, LPARAM l) {
        auto* self = static_cast<Hook*>(context);
        self->log->push_back(self->name);
        if (self->swallow) return -1;
        return CallWindowProc(self->previous, window, message, w, l);
    }
    WndProc procedure() { return WndProc{&Hook::proc, this}; }
};

TEST(WindowRegistry, RegisteredWindowHandsMessagesToItsTarget) {
    RecordingTarget target;
    const HWND window = RegisterWindow(&target);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(GetWindowProcessId(window), CurrentProcessId());
    EXPECT_EQ(SendMessage(window, WM_SIZE, 0, 0), 100 + static_cast<LRESULT>(WM_SIZE));
    EXPECT_EQ(target.seen, std::vector<UINT>{WM_SIZE});
    UnregisterWindow(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(SendMessage(window, WM_SIZE, 0, 0), 0);
    EXPECT_EQ(target.seen.size(), 1u);
    EXPECT_EQ(GetWindowProcessId(window), 0u);
}

TEST(WindowRegistry, ReplacedProceduresChainThroughThePreviousOnes) {
    RecordingTarget target;
    const HWND window = RegisterWindow(&target);
    std::vector<std::string> log;
    Hook first{"first", &log, {}};
    Hook second{"second", &log, {}};
    first.previous = SetWindowProc(window, first.procedure());
    second.previous = SetWindowProc(window, second.procedure());
    EXPECT_EQ(GetWindowProc(window), second.procedure());

    EXPECT_EQ(SendMessage(window, WM_MOUSEMOVE, 0, 0), 100 + static_cast<LRESULT>(WM_MOUSEMOVE));
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(target.seen, std::vector<UINT>{WM_MOUSEMOVE});

    // A hook that does not call on keeps the message from the window.
    second.swallow = true;
    EXPECT_EQ(SendMessage(window, WM_KEYDOWN, 13, 0), -1);
    EXPECT_EQ(target.seen.size(), 1u);

    // Putting the previous procedures back restores the original behaviour.
    SetWindowProc(window, second.previous);
    SetWindowProc(window, first.previous);
    log.clear();
    SendMessage(window, WM_KEYUP, 13, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.seen.back(), WM_KEYUP);
    UnregisterWindow(window);
}

TEST(WindowRegistry, SettingAProcedureOnANonWindowOrANullProcedureChangesNothing) {
    RecordingTarget target;
    const HWND window = RegisterWindow(&target);
    std::vector<std::string> log;
    Hook hook{"hook", &log, {}};
    EXPECT_FALSE(SetWindowProc(window, WndProc{}));
    EXPECT_FALSE(SetWindowProc(window + 1, hook.procedure()));
    EXPECT_FALSE(SetWindowProc(0, hook.procedure()));
    SendMessage(window, WM_SIZE, 0, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(target.seen.size(), 1u);
    UnregisterWindow(window);
}

TEST(WindowRegistry, HandlesAreNeverReused) {
    RecordingTarget a;
    const HWND first = RegisterWindow(&a);
    UnregisterWindow(first);
    RecordingTarget b;
    const HWND second = RegisterWindow(&b);
    EXPECT_NE(first, second);
    EXPECT_EQ(SendMessage(first, WM_SIZE, 0, 0), 0);
    EXPECT_TRUE(b.seen.empty());
    UnregisterWindow(second);
}

TEST(MouseLParam, PacksSignedSixteenBitCoordinates) {
    struct Case {
        int x, y;
    };
    const Case cases[] = {{0, 0},  {1, 2},   {545, 426},      {-1, 0},
                          {0, -1}, {-5, -7}, {32767, -32768}, {-32768, 32767}};
    for (const Case& c : cases) {
        const LPARAM packed = MakeMouseLParam(c.x, c.y);
        EXPECT_EQ(MouseX(packed), c.x) << c.x << "," << c.y;
        EXPECT_EQ(MouseY(packed), c.y) << c.x << "," << c.y;
    }
    EXPECT_EQ(MakeMouseLParam(3, 2), 0x00020003);
    EXPECT_EQ(MakeMouseLParam(-1, 0) & 0xFFFF, 0xFFFF);
    EXPECT_EQ(MouseY(MakeMouseLParam(-1, 5)), 5);  // a negative x does not spill into y
}

}  // namespace
}  // namespace forms
