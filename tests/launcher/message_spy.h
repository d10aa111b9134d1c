#pragma once
// Records the messages that reach a window's procedure. Drag requests (WM_NCLBUTTONDOWN) are
// recorded and kept from the window, so that no test starts a real window move.
#include <vector>

#include "forms/window_registry.h"

namespace launcher::testing {

struct SentMessage {
    forms::UINT message;
    forms::WPARAM wParam;
    forms::LPARAM lParam;
};

class MessageSpy {
  public:
    explicit MessageSpy(forms::HWND window) : m_window(window) {
        m_previous = forms::setWindowProc(m_window, forms::WndProc{&MessageSpy::procedure, this});
    }
    ~MessageSpy() {
        if (forms::isWindow(m_window)) forms::setWindowProc(m_window, m_previous);
    }
    MessageSpy(const MessageSpy&) = delete;
    MessageSpy& operator=(const MessageSpy&) = delete;

    std::vector<SentMessage> received(forms::UINT message) const {
        std::vector<SentMessage> found;
        for (const SentMessage& m : m_log) {
            if (m.message == message) found.push_back(m);
        }
        return found;
    }

  private:
    static forms::LRESULT procedure(void* context, forms::HWND window, forms::UINT message,
                                    forms::WPARAM wParam, forms::LPARAM lParam) {
        auto* self = static_cast<MessageSpy*>(context);
        self->m_log.push_back({message, wParam, lParam});
        if (message == forms::WM_NCLBUTTONDOWN) return 0;
        return forms::callWindowProc(self->m_previous, window, message, wParam, lParam);
    }

    forms::HWND m_window;
    forms::WndProc m_previous;
    std::vector<SentMessage> m_log;
};

}  // namespace launcher::testing
