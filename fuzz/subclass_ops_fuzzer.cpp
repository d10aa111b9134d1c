// Runs random sequences of interception-service operations (subclass, unsubclass, hook and
// unhook in both tables, send, user values, windows destroyed) with callbacks that ask for
// release, send again or destroy the window inside a message, and checks each step against the
// service's own rules:
//  - a message sent to a window reaches the end of its procedure chain exactly once, unless a
//    before-callback marked it handled;
//  - a callback only hears of messages of the window it intercepts;
//  - once every owner stopped and a few messages passed, each window has its own procedure
//    back and every hook record is freed, destroyed windows included.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "forms/services.h"
#include "forms/window_registry.h"
#include "subclass/record_store.h"
#include "subclass/subclass_service.h"

namespace {

using forms::HWND;
using forms::LPARAM;
using forms::LRESULT;
using forms::UINT;
using forms::WPARAM;

// A broken rule is a finding: it names itself and stops the run.
#define Check(rule) CheckRule((rule), #rule, __LINE__)
void CheckRule(bool kept, const char* rule, int line) {
    if (kept) return;
    std::fprintf(stderr, "subclass_ops_fuzzer.cpp:%d: rule broken: %s\n", line, rule);
    std::abort();
}

// Misuse is reported by the service with a box and a log line: both are dropped here.
struct SilentReports : forms::MessageBoxService, forms::EventLog {
    void show(const std::string&, const std::string&, forms::MessageIcon) override {}
    void error(const std::string&) override {}
};

// The operation bytes, read one at a time; zeros once they run out.
class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_at < m_size; }
    std::uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

constexpr std::array<std::int32_t, 5> kMessages = {0x200, 0x201, 0x2A3, 0x400,
                                                   subclass::kAllMessages};
constexpr int kWindows = 3;
constexpr int kOwners = 2;
constexpr int kMaxDepth = 4;

struct Scene;

// A window: counts the messages that reach the end of its chain, for the send in progress.
struct Window : forms::WindowTarget {
    explicit Window(Scene& scene);
    ~Window() override { forms::unregisterWindow(handle); }
    LRESULT defaultProc(UINT message, WPARAM, LPARAM) override;

    Scene& scene;
    HWND handle = 0;
    forms::WndProc original;
};

enum class Reaction : std::uint8_t { None, Handle, Release, SendAgain, Destroy, Count };

struct Owner : subclass::SubclassOwner {
    Owner(Scene& scene, int index) : scene(scene), index(index), service(this) {}
    std::string className() const override { return "CandyButton"; }
    void onSubclassMessage(bool before, bool& handled, LRESULT& result, HWND window, UINT message,
                           WPARAM wParam, LPARAM lParam, std::intptr_t& userValue) override;

    Scene& scene;
    int index;
    Reaction reaction = Reaction::None;
    subclass::SubclassService service;
};

// One message on its way: where it went and what the callbacks did to it.
struct Sending {
    HWND window = 0;
    int reachedEnd = 0;
    bool handled = false;
};

struct Scene {
    // Destroyed windows stay alive as objects until the sequence ends: a hook call in progress
    // may still hand them the message it carries.
    std::vector<std::unique_ptr<Window>> all;
    std::array<Window*, kWindows> slots{};
    std::vector<std::unique_ptr<Owner>> owners;
    std::vector<Sending> sending;
    std::size_t subclassed = 0;  // successful subclass() calls

    Window* fresh() {
        all.push_back(std::make_unique<Window>(*this));
        return all.back().get();
    }

    void send(Window* target, UINT message) {
        if (sending.size() >= kMaxDepth) return;
        sending.push_back({target->handle});
        const bool wasWindow = forms::isWindow(target->handle);
        forms::sendMessage(target->handle, message, 0, 0);
        const Sending done = sending.back();
        sending.pop_back();
        if (wasWindow) Check(done.reachedEnd == (done.handled ? 0 : 1));
        if (!wasWindow) Check(done.reachedEnd == 0);
    }

    void destroy(int slot) {
        forms::unregisterWindow(slots[slot]->handle);
        slots[slot] = fresh();
    }
};

Window::Window(Scene& s) : scene(s), handle(forms::registerWindow(this)) {
    original = forms::getWindowProc(handle);
}

LRESULT Window::defaultProc(UINT, WPARAM, LPARAM) {
    Check(!scene.sending.empty() && scene.sending.back().window == handle);
    ++scene.sending.back().reachedEnd;
    return 7;
}

void Owner::onSubclassMessage(bool before, bool& handled, LRESULT&, HWND window, UINT message,
                              WPARAM, LPARAM, std::intptr_t&) {
    Check(!scene.sending.empty() && scene.sending.back().window == window);
    switch (reaction) {
        case Reaction::Handle:
            if (before) {
                handled = true;
                scene.sending.back().handled = true;
            }
            break;
        case Reaction::Release:
            service.unsubclass(window);
            break;
        case Reaction::SendAgain:
            for (Window* w : scene.slots) {
                if (w->handle == window) scene.send(w, message ^ 1);
            }
            break;
        case Reaction::Destroy:
            for (int slot = 0; slot < kWindows; ++slot) {
                if (scene.slots[slot]->handle == window) scene.destroy(slot);
            }
            break;
        default:
            break;
    }
}

void run(Input& input) {
    Scene scene;
    for (Window*& slot : scene.slots) slot = scene.fresh();
    for (int i = 0; i < kOwners; ++i) scene.owners.push_back(std::make_unique<Owner>(scene, i));

    while (input.more()) {
        const std::uint8_t op = input.next();
        const std::uint8_t arg = input.next();
        Owner& owner = *scene.owners[arg % kOwners];
        Window* window = scene.slots[(arg >> 1) % kWindows];
        const std::int32_t message = kMessages[(arg >> 3) % kMessages.size()];
        const std::int32_t when = 1 + (arg >> 6) % 3;  // before, after or both
        switch (op % 10) {
            case 0:
                if (owner.service.subclass(window->handle, arg)) ++scene.subclassed;
                break;
            case 1:
                owner.service.unsubclass(window->handle);
                break;
            case 2:
                owner.service.hookMessage(window->handle, message, when);
                break;
            case 3:
                owner.service.unhookMessage(window->handle, message, when);
                break;
            case 4:
                scene.send(window,
                           static_cast<UINT>(message == subclass::kAllMessages ? 0x0F : message));
                break;
            case 5:
                owner.reaction =
                    static_cast<Reaction>((arg >> 3) % static_cast<std::uint8_t>(Reaction::Count));
                break;
            case 6:
                scene.destroy((arg >> 1) % kWindows);
                break;
            case 7:
                owner.service.unsubclassAll();
                break;
            case 8:
                owner.service.setUserValue(window->handle, arg);
                Check(owner.service.userValue(window->handle) == arg ||
                      owner.service.userValue(window->handle) == 0);
                break;
            case 9:
                owner.service.hookMessage(window->handle, static_cast<std::int32_t>(op) << 4, when);
                break;
        }
    }

    // Everyone stops; the hooks take themselves out as messages pass.
    for (auto& owner : scene.owners) {
        owner->reaction = Reaction::None;
        owner->service.unsubclassAll();
    }
    // A released hook can only leave while it is the window's current procedure, so each
    // message takes out the topmost one: as many messages as hooks were ever stacked.
    auto restored = [&] {
        for (Window* w : scene.slots) {
            if (forms::getWindowProc(w->handle) != w->original) return false;
        }
        return true;
    };
    for (std::size_t round = 0; round <= scene.subclassed && !restored(); ++round) {
        for (Window* w : scene.slots) scene.send(w, forms::WM_NULL);
    }
    Check(restored());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentReports reports;
    static const bool installed =
        (forms::setMessageBoxes(&reports), forms::setEventLog(&reports), true);
    (void)installed;
    const std::size_t recordsBefore = subclass::installedRecordCount();
    {
        Input input(data, size);
        run(input);
    }
    // Every window of the run is gone: so is every record of it.
    Check(subclass::installedRecordCount() == recordsBefore);
    return 0;
}
