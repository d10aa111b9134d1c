#include "subclass/subclass_service.h"

#include <new>
#include <optional>

#include "forms/window_registry.h"
#include "subclass/dev_environment.h"
#include "subclass/error_report.h"
#include "subclass/hook_procedure.h"
#include "subclass/message_table.h"
#include "subclass/record_store.h"
#include "subclass/window_table.h"

namespace subclass {
namespace {

// Error numbers in the reports, as the classic platform numbers them.
constexpr int kErrorNotEnoughMemory = 8;
constexpr int kErrorInvalidWindowHandle = 1400;

// The class name in error reports when the service runs without an owner object of its own.
constexpr const char* kDefaultType = "CandyButton";

enum class Table { Before, After };

MessageTable& tableOf(WindowRecord& record, Table table) {
    return table == Table::Before ? record.before : record.after;
}

}  // namespace

struct SubclassService::Impl {
    SubclassOwner* self = nullptr;
    // Absent until the first subclass() gets past its checks; unsubclassAll() discards it.
    std::optional<WindowTable> windows;
    // Carried over from one window to the next: a window subclassed without the guard keeps
    // the mode query found for the previous one.
    ModeQuery templateModeQuery = nullptr;

    void reportError(const std::string& routine, const std::string& text) const {
        showError(self ? self->className() : kDefaultType, routine, text);
    }

    // The owner whose message callback serves `ordinal`, or null.
    static SubclassOwner* findCallback(SubclassOwner* owner, int ordinal) {
        return owner && owner->hasCallback(ordinal) ? owner : nullptr;
    }

    WindowTable::Lookup lookUpWindow(HWND window) const {
        if (!windows) {
            reportError("zMap_hWnd", "Subclassing hasn't been started");
            return {};
        }
        WindowTable::Lookup lookup = windows->find(window);
        if (!lookup.found) reportError("zMap_hWnd", "Window handle isn't subclassed");
        return lookup;
    }

    void addToTable(WindowRecord& record, std::int32_t message, Table table) const {
        const AddOutcome outcome = addMessage(tableOf(record, table), message);
        updateWantedBits(record);
        if (outcome == AddOutcome::Overflow) {
            reportError("zAddMsg",
                        "Message table overflow. Either increase the value of Const MSG_ENTRIES "
                        "or use ALL_MESSAGES instead of specific message values");
        }
    }

    void deleteFromTable(WindowRecord& record, std::int32_t message, Table table) const {
        const bool deleted = deleteMessage(tableOf(record, table), message);
        updateWantedBits(record);
        if (!deleted) {
            reportError("zDelMsg",
                        "Message &H" + messageNumberHex(message) + " not found in table");
        }
    }
};

SubclassService::SubclassService(SubclassOwner* self) : m_impl(std::make_unique<Impl>()) {
    m_impl->self = self;
}

SubclassService::~SubclassService() {
    // The records hold the owner without ownership: no message may reach it through this
    // service once the service is gone.
    unsubclassAll();
}

bool SubclassService::subclass(HWND window, std::intptr_t userValue, int ordinal,
                               SubclassOwner* owner, bool ideGuard) {
    if (!forms::isWindow(window)) {
        m_impl->reportError("sc_Subclass", "Invalid window handle");
        return false;
    }
    if (forms::getWindowProcessId(window) != forms::currentProcessId()) {
        m_impl->reportError("sc_Subclass", "Window handle belongs to another process");
        return false;
    }
    if (!owner) owner = m_impl->self;
    SubclassOwner* const callback = Impl::findCallback(owner, ordinal);
    if (!callback) {
        m_impl->reportError("sc_Subclass", "Callback method not found");
        return false;
    }
    if (!m_impl->windows) m_impl->windows.emplace();

    std::shared_ptr<WindowRecord> record;
    try {
        record = newRecord();
    } catch (const std::bad_alloc&) {
        m_impl->reportError("sc_Subclass",
                            "VirtualAlloc failed, error: " + std::to_string(kErrorNotEnoughMemory));
        return false;
    }
    if (!m_impl->windows->add(window, record)) {
        m_impl->reportError("sc_Subclass", "Window handle is already subclassed");
        return false;
    }
    if (ideGuard) m_impl->templateModeQuery = findDevEnvironmentModeQuery();

    record->window = window;
    record->modeQuery = m_impl->templateModeQuery;
    record->owner = owner;
    record->callback = callback;
    updateWantedBits(*record);
    record->userValue = userValue;

    const forms::WndProc previous = forms::setWindowProc(window, hookFor(*record));
    if (!previous) {
        // The key stays in the window table; its record is released with the last reference.
        m_impl->reportError("sc_Subclass", "SetWindowLong failed, error #" +
                                               std::to_string(kErrorInvalidWindowHandle));
        return false;
    }
    record->previous = previous;
    keepInstalled(std::move(record));
    return true;
}

void SubclassService::unsubclass(HWND window) {
    if (!m_impl->windows) {
        m_impl->reportError("sc_UnSubclass", "Window handle isn't subclassed");
        return;
    }
    const WindowTable::Lookup lookup = m_impl->lookUpWindow(window);
    if (!lookup.found) return;  // reported by lookUpWindow; there is no key to remove
    if (WindowRecord* record = lookup.record.get()) {
        record->releaseRequested = true;
        m_impl->deleteFromTable(*record, kAllMessages, Table::Before);
        m_impl->deleteFromTable(*record, kAllMessages, Table::After);
    }
    m_impl->windows->remove(window);
}

void SubclassService::unsubclassAll() {
    if (!m_impl->windows) return;
    for (const auto& record : m_impl->windows->liveRecordsNewestFirst()) {
        unsubclass(record->window);
    }
    m_impl->windows.reset();
}

void SubclassService::hookMessage(HWND window, std::int32_t message, std::int32_t when) {
    const WindowTable::Lookup lookup = m_impl->lookUpWindow(window);
    if (!lookup.record) return;
    if (when & kDeliverBefore) m_impl->addToTable(*lookup.record, message, Table::Before);
    if (when & kDeliverAfter) m_impl->addToTable(*lookup.record, message, Table::After);
}

void SubclassService::unhookMessage(HWND window, std::int32_t message, std::int32_t when) {
    const WindowTable::Lookup lookup = m_impl->lookUpWindow(window);
    if (!lookup.record) return;
    if (when & kDeliverBefore) m_impl->deleteFromTable(*lookup.record, message, Table::Before);
    if (when & kDeliverAfter) m_impl->deleteFromTable(*lookup.record, message, Table::After);
}

LRESULT SubclassService::callPreviousProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    const WindowTable::Lookup lookup = m_impl->lookUpWindow(window);
    if (!lookup.record) return 0;
    return forms::callWindowProc(lookup.record->previous, window, message, wParam, lParam);
}

std::intptr_t SubclassService::userValue(HWND window) {
    const WindowTable::Lookup lookup = m_impl->lookUpWindow(window);
    return lookup.record ? lookup.record->userValue : 0;
}

void SubclassService::setUserValue(HWND window, std::intptr_t value) {
    const WindowTable::Lookup lookup = m_impl->lookUpWindow(window);
    if (lookup.record) lookup.record->userValue = value;
}

}  // namespace subclass
