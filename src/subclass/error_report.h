#pragma once
// How the interception service reports misuse: an error entry in the application's event log
// and a warning message box, both naming the owner's class and the routine.
#include <cstdint>
#include <string>

namespace subclass {

// Event log: "<type>.<routine>: <text>". Message box: text "<text>.", caption
// "Error in <type>.<routine>", warning icon, OK button.
void showError(const std::string& type, const std::string& routine, const std::string& text);

// A message number as the error texts write it: upper-case hexadecimal without leading zeros,
// negative numbers as their 32-bit pattern (0x200 -> "200", -2 -> "FFFFFFFE").
std::string messageNumberHex(std::int32_t message);

}  // namespace subclass
