#pragma once
// What assistive technology (a screen reader on the accessibility bus) sees of a candy button:
// a push button named by its caption, described by its tool tip, focusable, with a press
// action that raises clicked() as a completed click does.
#include <QAccessibleWidget>

namespace candy {

class CandyButtonWindow;

class CandyButtonAccessible : public QAccessibleWidget {
  public:
    explicit CandyButtonAccessible(CandyButtonWindow* window);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    CandyButtonWindow* buttonWindow() const;
};

// Makes Qt build a CandyButtonAccessible for every CandyButtonWindow. Safe to call often: the
// factory is installed once per process.
void installCandyButtonAccessibility();

}  // namespace candy
