#pragma once
// The small window the forms layer's desktop tests put their controls on: a fixed tool window,
// 200 x 100 pixels, its client area at (200, 200) on the screen.
#include "forms/form.h"

namespace forms::test {

inline FormDesign smallToolWindow(const char* caption) {
    FormDesign design;
    design.caption = caption;
    design.border = BorderStyle::FixedToolWindow;
    design.clientWidth = 3000;
    design.clientHeight = 1500;
    design.clientPosition = QPoint(3000, 3000);
    return design;
}

}  // namespace forms::test
