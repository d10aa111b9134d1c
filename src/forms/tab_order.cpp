/*
 * Sorts every Control under the window by tab index and links each neighbouring pair into one
 * focus chain.
 */
#include "forms/tab_order.h"

#include <algorithm>
#include <vector>

#include "forms/controls.h"

namespace forms {

void applyTabOrder(QWidget* window) {
    if (!window) return;
    const QList<Control*> found = window->findChildren<Control*>();
    std::vector<Control*> controls(found.begin(), found.end());
    // The sort is stable, so indexes 2, 0, 2 become 0, 2, 2 with the two 2s in their found order.
    std::stable_sort(controls.begin(), controls.end(), [](const Control* a, const Control* b) {
        return a->tabIndex() < b->tabIndex();
    });
    for (std::size_t i = 1; i < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
}

}  // namespace forms
