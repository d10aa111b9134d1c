#pragma once
// A view made before any window asks for one, its renderer process already started, so that
// the first window's view costs no more than taking it.
#include <QWidget>

namespace browser {

class WebBrowserView;

// Makes the spare view (hidden, without a parent) if there is none; its page loads a blank
// document, which starts a renderer process.
void startSpareView();
// The spare view, now a child of `parent`, or nullptr if there is none. The caller owns it.
WebBrowserView* takeSpareView(QWidget* parent);
// Deletes the spare view, which ends its renderer process.
void dropSpareView();

}  // namespace browser
