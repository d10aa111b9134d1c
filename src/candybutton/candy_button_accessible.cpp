/*
 * Gives each CandyButtonWindow an accessible interface with the Button role. The factory,
 * installed once, builds one for any object that casts to a CandyButtonWindow. Name, description
 * and checked state are read from the window, and the press action goes to the window's assistive
 * press.
 */
#include "candybutton/candy_button_accessible.h"

#include "candybutton/candy_button_window.h"

namespace candy {
namespace {

// Returning nullptr for every other object leaves it to Qt's other factories and its own defaults.
QAccessibleInterface* candyButtonAccessibleFactory(const QString& className, QObject* object) {
    (void)className;
    auto* window = qobject_cast<CandyButtonWindow*>(object);
    return window != nullptr ? new CandyButtonAccessible(window) : nullptr;
}

}  // namespace

CandyButtonAccessible::CandyButtonAccessible(CandyButtonWindow* window)
    : QAccessibleWidget(window, QAccessible::Button) {}

CandyButtonWindow* CandyButtonAccessible::buttonWindow() const {
    return static_cast<CandyButtonWindow*>(widget());
}

QString CandyButtonAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return buttonWindow()->caption();
        case QAccessible::Description:
            return buttonWindow()->toolTipText();
        default:
            return QAccessibleWidget::text(kind);
    }
}

QAccessible::State CandyButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Only checked is overridden; focus, enabled and the other flags stay as Qt reports them for
    // the widget.
    state.checked = buttonWindow()->isChecked();
    return state;
}

// Press first: it is what a screen reader offers as the button's default action.
QStringList CandyButtonAccessible::actionNames() const {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void CandyButtonAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // A disabled button takes no clicks, from the mouse or from a reader.
        if (buttonWindow()->isEnabled()) buttonWindow()->pressFromAssistiveTechnology();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void installCandyButtonAccessibility() {
    // A function-local static initialised by a lambda runs the install once, even when calls come
    // from several threads.
    static const bool kInstalled = [] {
        QAccessible::installFactory(&candyButtonAccessibleFactory);
        return true;
    }();
    (void)kInstalled;
}

}  // namespace candy
