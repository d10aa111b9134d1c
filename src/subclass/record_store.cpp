#include "subclass/record_store.h"

#include <new>
#include <unordered_map>

namespace subclass {
namespace {

using Store = std::unordered_map<const WindowRecord*, std::shared_ptr<WindowRecord>>;

Store& store() {
    static Store* const instance = new Store;  // see the header: never destroyed on purpose
    return *instance;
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

namespace testing {

void FailRecordAllocations(bool fail) { allocationsFail() = fail; }

std::size_t InstalledRecordCount() { return store().size(); }

}  // namespace testing
}  // namespace subclass
