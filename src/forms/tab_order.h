#pragma once
// Keyboard focus order of a window's controls, taken from their tab indexes.
#include <QWidget>

namespace forms {

// Chains the focus order of every Control inside `window` by ascending tab index; controls
// with the same index keep their creation order.
void applyTabOrder(QWidget* window);

}  // namespace forms
