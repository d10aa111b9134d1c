#pragma once
// The mouse pointer shapes a control can ask for, in the numbers the stored designs use.

namespace forms {

inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 1;
inline constexpr int kPointerCustom = 99;  // our custom pointer: a pointing hand

}  // namespace forms
