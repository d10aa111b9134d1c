#pragma once
// The program's version record.
#include <string>

namespace launcher {

struct VersionInfo {
    const char* productName = "Tovrin综合应用";
    const char* companyName = "Tovrin平台";
    const char* fileVersion = "1.00";
    const char* productVersion = "1.00";
    const char* internalName = "tovrin";
    const char* originalFilename = "tovrin";
    int fileVersionNumber[4] = {1, 0, 0, 0};
    int productVersionNumber[4] = {1, 0, 0, 0};
    const char* language = "Chinese (PRC), 0x0804";
    int codePage = 1200;  // Unicode
};

inline constexpr VersionInfo kVersionInfo{};

// What --version prints, UTF-8, one entry a line.
std::string versionText();

}  // namespace launcher
