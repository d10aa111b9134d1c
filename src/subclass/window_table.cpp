#include "subclass/window_table.h"

namespace subclass {

std::string windowKey(HWND window) { return std::to_string(window) + "h"; }

bool WindowTable::add(HWND window, const std::shared_ptr<WindowRecord>& record) {
    std::string key = windowKey(window);
    if (m_byKey.count(key) != 0) return false;
    m_entries.emplace_back(key, record);
    m_byKey.emplace(std::move(key), std::prev(m_entries.end()));
    return true;
}

WindowTable::Lookup WindowTable::find(HWND window) const {
    const auto it = m_byKey.find(windowKey(window));
    if (it == m_byKey.end()) return {};
    return {true, it->second->second.lock()};
}

bool WindowTable::remove(HWND window) {
    const auto it = m_byKey.find(windowKey(window));
    if (it == m_byKey.end()) return false;
    m_entries.erase(it->second);
    m_byKey.erase(it);
    return true;
}

std::vector<std::shared_ptr<WindowRecord>> WindowTable::liveRecordsNewestFirst() const {
    std::vector<std::shared_ptr<WindowRecord>> records;
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (auto record = it->second.lock()) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace subclass
