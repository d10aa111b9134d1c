#pragma once
// The dialogs a page asks for (alert, confirm, prompt). They are modal to the browser window
// only, so the launcher's main window keeps answering, and a page that floods the user with
// them can be stopped (see DialogFlood).
#include <QElapsedTimer>
#include <QString>
#include <QUrl>

#include "browser/engine/dialog_flood.h"

class QWidget;

namespace browser {

class PageDialogs {
  public:
    PageDialogs() { m_clock.start(); }

    void alert(QWidget* window, const QUrl& origin, const QString& message);
    bool confirm(QWidget* window, const QUrl& origin, const QString& message);
    // False when the user cancelled; `answer` holds the text entered otherwise.
    bool prompt(QWidget* window, const QUrl& origin, const QString& message,
                const QString& defaultValue, QString* answer);

    // The page shows a new document.
    void reset() { m_flood.reset(); }
    bool stopped() const { return m_flood.stopped(); }

  private:
    enum class Kind { Alert, Confirm, Prompt };
    // Shows one dialog; false when it was cancelled or the page's dialogs are stopped.
    bool show(Kind kind, QWidget* window, const QUrl& origin, const QString& message,
              QString* text);

    DialogFlood m_flood;
    QElapsedTimer m_clock;
};

}  // namespace browser
