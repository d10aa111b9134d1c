/*
 * Keeps one process-wide map from handle to widget: attaching a handle again replaces its widget,
 * detaching an absent handle does nothing, and an unknown handle looks up as nullptr.
 */
#include "forms/window_widgets.h"

#include <unordered_map>

namespace forms {
namespace {

std::unordered_map<HWND, QWidget*>& widgets() {
    static std::unordered_map<HWND, QWidget*> map;
    return map;
}

}  // namespace

void attachWidget(HWND window, QWidget* widget) { widgets()[window] = widget; }

void detachWidget(HWND window) { widgets().erase(window); }

QWidget* widgetFromHandle(HWND window) {
    const auto it = widgets().find(window);
    return it == widgets().end() ? nullptr : it->second;
}

}  // namespace forms
