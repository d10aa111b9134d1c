/*
 * Shows a page's alert, confirm and prompt dialogs through one show(), which checks the flood
 * guard first. If dialogs are stopped it returns false without showing anything. Otherwise it
 * builds a window-modal dialog, runs it and records its close time. It also stops the page's
 * dialogs when the user ticked the offered box. The QPointer lets show() notice when the dialog
 * was destroyed with its parent during exec().
 */
#include "browser/engine/page_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace browser {
namespace {

QString title(const QUrl& origin) {
    const QString host = origin.host();
    // The page's host names the message's sender; an origin without a host gets the generic title.
    return host.isEmpty() ? QStringLiteral("网页消息") : QStringLiteral("来自 %1 的消息").arg(host);
}

}  // namespace

void PageDialogs::alert(QWidget* window, const QUrl& origin, const QString& message) {
    show(Kind::Alert, window, origin, message, nullptr);
}

bool PageDialogs::confirm(QWidget* window, const QUrl& origin, const QString& message) {
    return show(Kind::Confirm, window, origin, message, nullptr);
}

bool PageDialogs::prompt(QWidget* window, const QUrl& origin, const QString& message,
                         const QString& defaultValue, QString* answer) {
    QString text = defaultValue;
    // On cancel, or when dialogs are stopped, `answer` is left untouched.
    if (!show(Kind::Prompt, window, origin, message, &text)) return false;
    if (answer) *answer = text;
    return true;
}

bool PageDialogs::show(Kind kind, QWidget* window, const QUrl& origin, const QString& message,
                       QString* text) {
    if (m_flood.stopped()) return false;
    // The flood guard is told the time of this opening and decides whether this dialog offers the
    // box that stops the page's dialogs.
    const bool offerStop = m_flood.opening(m_clock.elapsed());

    // Modal to the browser window alone: the main window stays usable meanwhile. On the heap,
    // since the window (its parent) could go while the dialog waits.
    QPointer<QDialog> dialog = new QDialog(window);
    // Kept alive after closing so the field and the checkbox can still be read; it is deleted
    // explicitly below.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(title(origin));
    auto* layout = new QVBoxLayout(dialog);
    auto* label = new QLabel(message, dialog);
    // Plain text, so a page's message cannot bring markup into the label.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    QLineEdit* field = nullptr;
    if (kind == Kind::Prompt) {
        // The prompt starts with the page's default value.
        field = new QLineEdit(text ? *text : QString(), dialog);
        layout->addWidget(field);
    }
    QCheckBox* stop = nullptr;
    if (offerStop) {
        stop = new QCheckBox(QStringLiteral("禁止此网页再显示对话框"), dialog);
        stop->setObjectName(QStringLiteral("stopDialogs"));
        layout->addWidget(stop);
    }
    auto* buttons =
        new QDialogButtonBox(kind == Kind::Alert ? QDialogButtonBox::Ok
                                                 : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                             dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    // exec() runs a nested event loop, during which the parent window may be destroyed.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Gone with its window (and this page with it): touch nothing more.
    if (!dialog) return false;
    // Only a dialog the user actually closed is counted by the flood guard.
    m_flood.closed(m_clock.elapsed());
    if (stop && stop->isChecked()) m_flood.stop();
    if (field && text) *text = field->text();
    delete dialog;
    return accepted;
}

}  // namespace browser
