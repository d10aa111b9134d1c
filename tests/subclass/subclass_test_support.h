#pragma once
// Test doubles for the interception service: a window that answers messages and notes them in
// a journal, an owner whose callback notes deliveries and can react to them, and recorders
// for the error reports.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "forms/services.h"
#include "forms/window_registry.h"
#include "subclass/subclass_service.h"

namespace subclass_test {

using forms::HWND;
using forms::LPARAM;
using forms::LRESULT;
using forms::UINT;
using forms::WPARAM;

// What happened, in order, across windows and owners of one test.
using Journal = std::vector<std::string>;

inline std::string Hex(UINT message) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", message);
    return text;
}

// A registered window. Messages reaching the end of its procedure chain are noted as
// "<name>:<message in hex>" and answered by `answer` (by default with `reply`).
class TestWindow : public forms::WindowTarget {
  public:
    TestWindow(Journal& journal, std::string name,
               forms::ProcessId owner = forms::CurrentProcessId())
        : journal_(journal), name_(std::move(name)), handle_(forms::RegisterWindow(this, owner)) {}
    ~TestWindow() override { forms::UnregisterWindow(handle_); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND handle() const { return handle_; }
    void destroy() { forms::UnregisterWindow(handle_); }

    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        journal_.push_back(name_ + ":" + Hex(message));
        return answer ? answer(message, wParam, lParam) : reply;
    }

    LRESULT reply = 0;
    std::function<LRESULT(UINT, WPARAM, LPARAM)> answer;

  private:
    Journal& journal_;
    std::string name_;
    HWND handle_;
};

struct Delivery {
    bool before = false;
    HWND window = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT resultSeen = 0;
    std::intptr_t userValue = 0;
    friend bool operator==(const Delivery&, const Delivery&) = default;
};

// An owner whose callback notes each delivery as "<name>.before:<hex>" / "<name>.after:<hex>"
// in the journal and in `deliveries`, then runs `react` (which may set handled and result).
class TestOwner : public subclass::SubclassOwner {
  public:
    using Reaction = std::function<void(const Delivery&, bool& handled, LRESULT& result,
                                        std::intptr_t& userValue)>;

    TestOwner(Journal& journal, std::string name, std::string type = "CandyButton")
        : journal_(journal), name_(std::move(name)), type_(std::move(type)) {}

    std::string className() const override { return type_; }
    bool hasCallback(int ordinal) const override {
        if (onCallbackSearch) onCallbackSearch();
        return ordinal == 1;
    }
    void OnSubclassMessage(bool before, bool& handled, LRESULT& result, HWND window, UINT message,
                           WPARAM wParam, LPARAM lParam, std::intptr_t& userValue) override {
        const Delivery delivery{before, window, message, wParam, lParam, result, userValue};
        deliveries.push_back(delivery);
        journal_.push_back(name_ + (before ? ".before:" : ".after:") + Hex(message));
        if (react) react(delivery, handled, result, userValue);
    }

    std::vector<Delivery> deliveries;
    Reaction react;
    std::function<void()> onCallbackSearch;

  private:
    Journal& journal_;
    std::string name_;
    std::string type_;
};

struct ShownBox {
    std::string text;
    std::string caption;
    forms::MessageIcon icon = forms::MessageIcon::None;
    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

// Installs recording message-box and event-log services for its lifetime.
class ReportRecorder : public forms::MessageBoxService, public forms::EventLog {
  public:
    ReportRecorder()
        : previousBoxes_(forms::setMessageBoxes(this)), previousLog_(forms::setEventLog(this)) {}
    ~ReportRecorder() override {
        forms::setMessageBoxes(previousBoxes_);
        forms::setEventLog(previousLog_);
    }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    void show(const std::string& text, const std::string& caption,
              forms::MessageIcon icon) override {
        boxes.push_back({text, caption, icon});
    }
    void error(const std::string& text) override { logLines.push_back(text); }

    void clear() {
        boxes.clear();
        logLines.clear();
    }

    std::vector<ShownBox> boxes;
    std::vector<std::string> logLines;

  private:
    forms::MessageBoxService* previousBoxes_;
    forms::EventLog* previousLog_;
};

}  // namespace subclass_test
