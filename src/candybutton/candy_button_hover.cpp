// Pointer entry and leave for CandyButton: the button intercepts its own window's
// WM_MOUSEMOVE and WM_MOUSELEAVE and asks for one leave notice per entry.
#include "candybutton/candy_button.h"
#include "candybutton/color_helpers.h"
#include "subclass/leave_tracking.h"

namespace candy {

void CandyButton::probeAndStartTracking() {
    // Properties read again at run time: the window is intercepted already, and asking again
    // would only report "already subclassed" in a message box.
    const forms::HWND window = m_host.windowHandle();
    if (m_trackedWindow != 0 && m_trackedWindow == window) return;
    m_trackLeave = true;
    m_trackInUser32 = subclass::isExportAvailable("TrackMouseEvent", "User32");
    if (!m_trackInUser32 && !subclass::isExportAvailable("_TrackMouseEvent", "Comctl32")) {
        m_trackLeave = false;
    }
    if (!m_trackLeave) return;

    if (m_interception.subclass(window, 0, 1, nullptr, true)) m_trackedWindow = window;
    m_interception.hookMessage(window, forms::WM_MOUSEMOVE, subclass::kDeliverAfter);
    m_interception.hookMessage(window, forms::WM_MOUSELEAVE, subclass::kDeliverAfter);
}

void CandyButton::startHoverTracking() {
    if (m_host.userMode()) probeAndStartTracking();
}

void CandyButton::requestLeaveNotice(forms::HWND window) {
    if (!m_trackLeave) return;
    subclass::requestLeaveNotice(window, m_trackInUser32);
}

void CandyButton::onSubclassMessage(bool before, bool& handled, forms::LRESULT& result,
                                    forms::HWND window, forms::UINT message, forms::WPARAM wParam,
                                    forms::LPARAM lParam, std::intptr_t& userValue) {
    (void)before, (void)handled, (void)result, (void)userValue;
    switch (message) {
        case forms::WM_MOUSEMOVE: {
            // Only the left button held: a drag from elsewhere is not an entry.
            if (wParam == forms::MK_LBUTTON) return;
            if (m_hovering) return;
            const auto packed = static_cast<std::int32_t>(lParam);
            const double x = loWordSigned(packed);
            const double y = hiWordSigned(packed);
            // Column 0 and row 0 are not inside; the next move is tried again.
            if (m_host.scaleWidth() > x && m_host.scaleHeight() > y && x > 0 && y > 0) {
                m_hovering = true;
                requestLeaveNotice(window);
                m_host.mouseEnter();
                paint(StateHover);
            }
            return;
        }
        case forms::WM_MOUSELEAVE:
            m_hovering = false;
            m_host.mouseLeave();
            if (!m_checked) paint(m_focusLook ? StateFocused : StateNormal);
            return;
        default:
            return;
    }
}

}  // namespace candy
