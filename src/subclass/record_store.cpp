#include "subclass/record_store.h"

#include <new>
#include <unordered_map>
#include <vector>

#include "forms/window_registry.h"

namespace subclass {
namespace {

using Store = std::unordered_map<const WindowRecord*, std::shared_ptr<WindowRecord>>;

void ForgetWindow(HWND window);

Store& store() {
    static Store* const instance = new Store;  // see the header: never destroyed on purpose
    static const bool listening = (forms::AddWindowGoneListener(&ForgetWindow), true);
    (void)listening;
    return *instance;
}

// The window's hook can no longer be called from outside; a record whose hook call is still in
// progress is freed when that call ends.
void ForgetWindow(HWND window) {
    std::vector<const WindowRecord*> gone;
    for (const auto& [key, record] : store()) {
        if (record->window != window) continue;
        if (record->nesting > 0) {
            record->windowGone = true;
        } else {
            gone.push_back(key);
        }
    }
    for (const WindowRecord* key : gone) store().erase(key);
}

bool& allocationsFail() {
    static bool fail = false;
    return fail;
}

}  // namespace

std::shared_ptr<WindowRecord> NewRecord() {
    if (allocationsFail()) throw std::bad_alloc();
    return std::make_shared<WindowRecord>();
}

void KeepInstalled(std::shared_ptr<WindowRecord> record) {
    const WindowRecord* key = record.get();
    store()[key] = std::move(record);
}

void DiscardInstalled(const WindowRecord* record) { store().erase(record); }

std::size_t InstalledRecordCount() { return store().size(); }

namespace testing {

void FailRecordAllocations(bool fail) { allocationsFail() = fail; }

}  // namespace testing
}  // namespace subclass
