/*
 * Sends an error to the event log and a message box, and writes message numbers in hexadecimal.
 */
#include "subclass/error_report.h"

#include "forms/services.h"

namespace subclass {

void showError(const std::string& type, const std::string& routine, const std::string& text) {
    const std::string where = type + "." + routine;
    forms::eventLog().error(where + ": " + text);
    forms::messageBoxes().show(text + ".", "Error in " + where, forms::MessageIcon::Warning);
}

std::string messageNumberHex(std::int32_t message) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto value = static_cast<std::uint32_t>(message);
    std::string digits;
    // Digits go in front, lowest first; the do loop yields "0" for zero.
    do {
        digits.insert(digits.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return digits;
}

}  // namespace subclass
