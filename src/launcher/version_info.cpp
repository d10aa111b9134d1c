/*
 * Formats the compiled-in version record as the text that --version prints.
 */
#include "launcher/version_info.h"

#include <sstream>

namespace launcher {

namespace {

std::string dotted(const int (&parts)[4]) {
    std::ostringstream out;
    out << parts[0] << '.' << parts[1] << '.' << parts[2] << '.' << parts[3];
    return out.str();
}

}  // namespace

std::string versionText() {
    const VersionInfo& v = kVersionInfo;
    std::ostringstream out;
    out << v.productName << ' ' << v.productVersion << '\n'
        << "ProductName: " << v.productName << '\n'
        << "CompanyName: " << v.companyName << '\n'
        << "FileVersion: " << v.fileVersion << " (" << dotted(v.fileVersionNumber) << ")\n"
        << "ProductVersion: " << v.productVersion << " (" << dotted(v.productVersionNumber) << ")\n"
        << "InternalName: " << v.internalName << '\n'
        << "OriginalFilename: " << v.originalFilename << '\n'
        << "Language: " << v.language << ", code page " << v.codePage << '\n';
    return out.str();
}

}  // namespace launcher
