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

inline std::string hex(UINT message) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", message);
    return text;
}

// A registered window. Messages reaching the end of its procedure chain are noted as
// "<name>:<message in hex>" and answered by `answer` (by default with `reply`).
class TestWindow : public forms::WindowTarget {
  public:
    TestWindow(Journal& journal, std::string name,
               forms::ProcessId owner = forms::currentProcessId())
        : m_journal(journal),
          m_name(std::move(name)),
          m_handle(forms::registerWindow(this, owner)) {}
    ~TestWindow() override { forms::unregisterWindow(m_handle); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND handle() const { return m_handle; }
    void destroy() { forms::unregisterWindow(m_handle); }

    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        m_journal.push_back(m_name + ":" + hex(message));
        return answer ? answer(message, wParam, lParam) : reply;
    }

    LRESULT reply = 0;
    std::function<LRESULT(UINT, WPARAM, LPARAM)> answer;

  private:
    Journal& m_journal;
    std::string m_name;
    HWND m_handle;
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
        : m_journal(journal), m_name(std::move(name)), m_type(std::move(type)) {}

    std::string className() const override { return m_type; }
    bool hasCallback(int ordinal) const override {
        if (onCallbackSearch) onCallbackSearch();
        return ordinal == 1;
    }
    void onSubclassMessage(bool before, bool& handled, LRESULT& result, HWND window, UINT message,
                           WPARAM wParam, LPARAM lParam, std::intptr_t& userValue) override {
        const Delivery delivery{before, window, message, wParam, lParam, result, userValue};
        deliveries.push_back(delivery);
        m_journal.push_back(m_name + (before ? ".before:" : ".after:") + hex(message));
        if (react) react(delivery, handled, result, userValue);
    }

    std::vector<Delivery> deliveries;
    Reaction react;
    std::function<void()> onCallbackSearch;

  private:
    Journal& m_journal;
    std::string m_name;
    std::string m_type;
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
        : m_previousBoxes(forms::setMessageBoxes(this)), m_previousLog(forms::setEventLog(this)) {}
    ~ReportRecorder() override {
        forms::setMessageBoxes(m_previousBoxes);
        forms::setEventLog(m_previousLog);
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
    forms::MessageBoxService* m_previousBoxes;
    forms::EventLog* m_previousLog;
};

}  // namespace subclass_test
