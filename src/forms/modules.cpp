/*
 * Models the platform's module table. A fixed map goes from lower-case name to handle and export
 * set, and a second map holds reference counts. A module counts as loaded exactly while its handle
 * has an entry in the reference map. getModuleHandle and getProcAddress only read that entry,
 * loadLibrary and freeLibrary raise and lower its count, and the testing hooks edit both maps
 * directly.
 */
#include "forms/modules.h"

#include <QString>
#include <map>
#include <set>
#include <string>

namespace forms {
namespace {

struct ModuleInfo {
    ModuleHandle handle;
    bool loadedAtStart;
    std::set<std::string> exports;
};

struct ModuleTable {
    std::map<std::string, ModuleInfo> modules;  // key: lower-case name
    std::map<ModuleHandle, int> references;     // loaded modules and their reference counts

    // user32 starts with one reference; comctl32 stays unloaded until loadLibrary is called.
    ModuleTable() {
        modules["user32"] = {0x7100, true, {"TrackMouseEvent"}};
        modules["comctl32"] = {0x7200, false, {"_TrackMouseEvent"}};
        for (const auto& [name, info] : modules) {
            if (info.loadedAtStart) references[info.handle] = 1;
        }
    }
};

ModuleTable& table() {
    static ModuleTable instance;
    return instance;
}

// Lower-casing makes lookups ignore case: "User32" and "USER32" both find "user32".
std::string key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .toLower()
        .toStdString();
}

ModuleInfo* find(std::string_view name) {
    auto& modules = table().modules;
    const auto it = modules.find(key(name));
    return it == modules.end() ? nullptr : &it->second;
}

ModuleInfo* findByHandle(ModuleHandle handle) {
    for (auto& [name, info] : table().modules) {
        if (info.handle == handle) return &info;
    }
    return nullptr;
}

}  // namespace

ModuleHandle getModuleHandle(std::string_view module) {
    const ModuleInfo* info = find(module);
    // A known module that is not loaded gives 0, just like an unknown name.
    if (!info || table().references.count(info->handle) == 0) return 0;
    return info->handle;
}

ModuleHandle loadLibrary(std::string_view module) {
    const ModuleInfo* info = find(module);
    if (!info) return 0;
    // operator[] creates a missing count at 0, so the first load gives 1; comctl32 loaded twice
    // holds 2.
    ++table().references[info->handle];
    return info->handle;
}

bool freeLibrary(ModuleHandle module) {
    auto& refs = table().references;
    const auto it = refs.find(module);
    if (it == refs.end()) return false;
    // Erasing the entry at zero makes getModuleHandle and getProcAddress treat the module as
    // unloaded again.
    if (--it->second == 0) refs.erase(it);
    return true;
}

bool getProcAddress(ModuleHandle module, std::string_view function) {
    if (table().references.count(module) == 0) return false;
    const ModuleInfo* info = findByHandle(module);
    // Export names are matched with case, unlike module names.
    return info && info->exports.count(std::string(function)) != 0;
}

namespace testing {

void setExportAvailable(std::string_view module, std::string_view function, bool available) {
    if (ModuleInfo* info = find(module)) {
        if (available) {
            info->exports.insert(std::string(function));
        } else {
            info->exports.erase(std::string(function));
        }
    }
}

void setModuleLoaded(std::string_view module, bool loaded) {
    if (const ModuleInfo* info = find(module)) {
        if (loaded) {
            // Sets the count to exactly 1, dropping any outstanding loads.
            table().references[info->handle] = 1;
        } else {
            table().references.erase(info->handle);
        }
    }
}

int loadCount(std::string_view module) {
    const ModuleInfo* info = find(module);
    if (!info) return 0;
    const auto it = table().references.find(info->handle);
    return it == table().references.end() ? 0 : it->second;
}

// A freshly constructed table restores both the exports and the counts.
void reset() { table() = ModuleTable(); }

}  // namespace testing
}  // namespace forms
