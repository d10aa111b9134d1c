#pragma once
// Which Qt widget stands behind a window handle. Forms and controls enter themselves here
// when they register their handle, so platform operations (animation, leave tracking) can
// find the widget again.
#include <QWidget>

#include "forms/message_types.h"

namespace forms {

void attachWidget(HWND window, QWidget* widget);
void detachWidget(HWND window);
// The widget of a handle, or nullptr (not a window, or a window without a widget).
QWidget* widgetFromHandle(HWND window);

}  // namespace forms
