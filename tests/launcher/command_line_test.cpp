// The program's options.
#include "launcher/command_line.h"

#include <gtest/gtest.h>

#include "launcher/version_info.h"

namespace launcher {
namespace {

using Mode = CommandLine::Mode;

// Each argument list gives exactly one mode. An option takes its value either as the next argument
// or after "=". "-v" and "-h" are short forms. Combined short flags, "--h", "--", a value given to
// "--version", a second option and any stray argument all make the list invalid. An empty value
// counts as a missing one.
TEST(CommandLineTest, OptionsSelectTheMode) {
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        std::string file;
        // Defaulted so that cases for modes other than ExportDesign need not name a folder.
        std::string directory = "";
    } cases[] = {
        {{}, Mode::Run, ""},
        {{"--version"}, Mode::Version, ""},
        {{"--help"}, Mode::Help, ""},
        {{"-h"}, Mode::Help, ""},
        {{"--screenshot", "out.png"}, Mode::Screenshot, "out.png"},
        {{"--screenshot", "-"}, Mode::Screenshot, "-"},
        {{"--screenshot"}, Mode::Invalid, ""},
        {{"--screenshot", ""}, Mode::Invalid, ""},
        {{"--screenshot", "a.png", "b.png"}, Mode::Invalid, ""},
        {{"--export-design", "design"}, Mode::ExportDesign, "", "design"},
        {{"--export-design", "/tmp/a b"}, Mode::ExportDesign, "", "/tmp/a b"},
        {{"--export-design"}, Mode::Invalid, ""},
        {{"--export-design", ""}, Mode::Invalid, ""},
        {{"--export-design", "a", "b"}, Mode::Invalid, ""},
        {{"--screenshot", "a.png", "--export-design", "b"}, Mode::Invalid, ""},
        {{"--version", "--help"}, Mode::Invalid, ""},
        {{"--bogus"}, Mode::Invalid, ""},
        {{"http://example.com"}, Mode::Invalid, ""},
        {{"-v"}, Mode::Version, ""},
        {{"--screenshot=out.png"}, Mode::Screenshot, "out.png"},
        {{"--export-design=design"}, Mode::ExportDesign, "", "design"},
        {{"--screenshot="}, Mode::Invalid, ""},
        {{"--version=1"}, Mode::Invalid, ""},
        {{"-hv"}, Mode::Invalid, ""},
        {{"--h"}, Mode::Invalid, ""},
        {{"--", "--version"}, Mode::Invalid, ""},
        {{"--bogus", "--version"}, Mode::Invalid, ""},
    };
    for (const auto& c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.mode, c.mode) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.screenshotFile, c.file);
        EXPECT_EQ(parsed.exportDirectory, c.directory);
        // The error text is empty exactly when the mode is valid, so a caller can test either one.
        EXPECT_EQ(parsed.error.empty(), c.mode != Mode::Invalid);
    }
}

// Only the first fault is reported. An unknown argument placed before a valid option wins, and
// anything after a complete option is called unexpected, even another option. "--screenshot=" with
// nothing after the sign gets the same message as a missing value.
TEST(CommandLineTest, ErrorsNameTheFaultyArgument) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--export-design", ""}, "--export-design needs a folder"},
        {{"--bogus"}, "unknown argument: --bogus"},
        {{"-x"}, "unknown argument: -x"},
        {{"http://example.com", "--version"}, "unknown argument: http://example.com"},
        {{"--screenshot", "a.png", "b.png"}, "unexpected argument: b.png"},
        {{"--screenshot=a.png", "b.png"}, "unexpected argument: b.png"},
        {{"--version", "--help"}, "unexpected argument: --help"},
        {{"-h", "extra"}, "unexpected argument: extra"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error)
            << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineTest, VersionRecordNamesProductCompanyAndVersions) {
    // Each expected "Key: value" line is searched for on its own, so the order of the lines and
    // any extra lines do not matter.
    const std::string text = versionText();
    for (const char* expected :
         {"ProductName: Tovrin综合应用", "CompanyName: Tovrin平台", "FileVersion: 1.00 (1.0.0.0)",
          "ProductVersion: 1.00 (1.0.0.0)", "InternalName: tovrin", "OriginalFilename: tovrin"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
}  // namespace launcher
