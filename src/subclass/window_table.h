#pragma once
// The window table of one owner: a keyed collection from "<window handle in decimal>h" to the
// window's record, in the order in which the windows were added. Records are held weakly: an
// entry whose record has been released stays in the table until it is removed.
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "subclass/window_record.h"

namespace subclass {

// The key of a window: its handle in decimal followed by "h" (window 1234 has key "1234h").
std::string windowKey(HWND window);

class WindowTable {
  public:
    struct Lookup {
        bool found = false;
        std::shared_ptr<WindowRecord> record;  // null when not found or released
    };

    // Adds the record under the window's key; false (and no change) when the key is there.
    bool add(HWND window, const std::shared_ptr<WindowRecord>& record);
    Lookup find(HWND window) const;
    // Removes the window's key; false when it is not there.
    bool remove(HWND window);
    // The records still alive, from the last added to the first.
    std::vector<std::shared_ptr<WindowRecord>> liveRecordsNewestFirst() const;

  private:
    using Entry = std::pair<std::string, std::weak_ptr<WindowRecord>>;
    std::list<Entry> m_entries;  // in the order of addition
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byKey;
};

}  // namespace subclass
