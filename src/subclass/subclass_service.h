#pragma once
// Window-message interception: replaces a window's procedure by a hook that hands chosen
// messages to an owner's callback before and/or after the window's previous procedure.
#include <cstdint>
#include <memory>
#include <string>

#include "forms/message_types.h"

namespace subclass {

using forms::HWND;
using forms::LPARAM;
using forms::LRESULT;
using forms::UINT;
using forms::WPARAM;

inline constexpr int kMessageEntries = 32;
inline constexpr std::int32_t kAllMessages = -1;
inline constexpr std::int32_t kDeliverBefore = 1;
inline constexpr std::int32_t kDeliverAfter = 2;

// The owner of intercepted windows. Its message callback is handed to the service directly.
class SubclassOwner {
  public:
    virtual ~SubclassOwner() = default;
    // Class name used in error reports ("CandyButton").
    virtual std::string className() const = 0;
    // Called for every message in a table. `handled` starts false and `result` 0 (before
    // delivery) or the previous procedure's result (after delivery); both may be changed.
    virtual void onSubclassMessage(bool before, bool& handled, LRESULT& result, HWND window,
                                   UINT message, WPARAM wParam, LPARAM lParam,
                                   std::intptr_t& userValue) = 0;
    // Whether the owner has a message callback at `ordinal` (1 = its message callback).
    virtual bool hasCallback(int ordinal) const { return ordinal == 1; }
};

class SubclassService {
  public:
    // `self` is the owner used when subclass() gets no owner; it may be null.
    explicit SubclassService(SubclassOwner* self);
    ~SubclassService();
    SubclassService(const SubclassService&) = delete;
    SubclassService& operator=(const SubclassService&) = delete;

    bool subclass(HWND window, std::intptr_t userValue = 0, int ordinal = 1,
                  SubclassOwner* owner = nullptr, bool ideGuard = true);
    void unsubclass(HWND window);
    void unsubclassAll();
    void hookMessage(HWND window, std::int32_t message, std::int32_t when);
    void unhookMessage(HWND window, std::int32_t message, std::int32_t when);
    LRESULT callPreviousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::intptr_t userValue(HWND window);
    void setUserValue(HWND window, std::intptr_t value);

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace subclass
