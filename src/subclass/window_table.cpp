#include "subclass/window_table.h"

namespace subclass {

std::string WindowKey(HWND window) { return std::to_string(window) + "h"; }

bool WindowTable::add(HWND window, const std::shared_ptr<WindowRecord>& record) {
    std::string key = WindowKey(window);
    if (byKey_.count(key) != 0) return false;
    entries_.emplace_back(key, record);
    byKey_.emplace(std::move(key), std::prev(entries_.end()));
    return true;
}

WindowTable::Lookup WindowTable::find(HWND window) const {
    const auto it = byKey_.find(WindowKey(window));
    if (it == byKey_.end()) return {};
    return {true, it->second->second.lock()};
}

bool WindowTable::remove(HWND window) {
    const auto it = byKey_.find(WindowKey(window));
    if (it == byKey_.end()) return false;
    entries_.erase(it->second);
    byKey_.erase(it);
    return true;
}

std::vector<std::shared_ptr<WindowRecord>> WindowTable::liveRecordsNewestFirst() const {
    std::vector<std::shared_ptr<WindowRecord>> records;
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (auto record = it->second.lock()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace subclass
