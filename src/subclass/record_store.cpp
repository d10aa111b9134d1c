#include "subclass/record_store.h"

#include <new>
#include <unordered_map>
#include <vector>

#include "forms/window_registry.h"

namespace subclass {
namespace {

using Store = std::unordered_map<const WindowRecord*, std::shared_ptr<WindowRecord>>;

void forgetWindow(HWND window);

Store& store() {
    static Store* const kInstance = new Store;  // see the header: never destroyed on purpose
    static const bool kListening = (forms::addWindowGoneListener(&forgetWindow), true);
    (void)kListening;
    return *kInstance;
}

// Every hook of a destroyed window goes. While a message to the window is still on its way
// through the hooks, the one in progress may still call the ones below it: then the records
// are only marked, and the outermost hook call frees them all on its way out.
void forgetWindow(HWND window) {
    bool inProgress = false;
    for (const auto& [key, record] : store()) {
        if (record->window != window) continue;
        record->windowGone = true;
        inProgress = inProgress || record->nesting > 0;
    }
    if (!inProgress) discardGoneWindow(window);
}

bool& allocationsFail() {
    static bool fail = false;
    return fail;
}

}  // namespace

std::shared_ptr<WindowRecord> newRecord() {
    if (allocationsFail()) throw std::bad_alloc();
    return std::make_shared<WindowRecord>();
}

void keepInstalled(std::shared_ptr<WindowRecord> record) {
    const WindowRecord* key = record.get();
    store()[key] = std::move(record);
}

void discardInstalled(const WindowRecord* record) { store().erase(record); }

void discardGoneWindow(HWND window) {
    std::vector<const WindowRecord*> gone;
    for (const auto& [key, record] : store()) {
        if (record->window != window) continue;
        if (record->nesting > 0) return;  // a hook call is still in progress
        gone.push_back(key);
    }
    for (const WindowRecord* key : gone) store().erase(key);
}

std::size_t installedRecordCount() { return store().size(); }

namespace testing {

void failRecordAllocations(bool fail) { allocationsFail() = fail; }

std::size_t installedRecordCount() { return store().size(); }

}  // namespace testing
}  // namespace subclass
