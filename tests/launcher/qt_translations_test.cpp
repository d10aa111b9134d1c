// Qt's own texts after the launcher's start-up: a message box's buttons as a screen reader reads
// them through Qt's accessibility interfaces, and a standard dialog's texts.
#include "launcher/qt_translations.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace launcher {
namespace {

// The names of the box's buttons as a screen reader reads them (with their access key, as
// "是(Y)"), sorted.
QStringList buttonNames(QMessageBox& box) {
    QStringList names;
    const auto buttons = box.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    }
    names.sort();
    return names;
}

TEST(QtTranslations, BoxButtonsReadChineseWhateverTheLocale) {
    QLocale::setDefault(QLocale::c());
    useChineseQtTexts(*QCoreApplication::instance());
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
    struct Row {
        QMessageBox::StandardButtons buttons;
        QStringList names;
    };
    const Row rows[] = {
        {QMessageBox::Ok, {QStringLiteral("确定")}},
        {QMessageBox::Yes | QMessageBox::No, {QStringLiteral("否(N)"), QStringLiteral("是(Y)")}},
        {QMessageBox::Ok | QMessageBox::Cancel, {QStringLiteral("取消"), QStringLiteral("确定")}},
    };
    for (const Row& row : rows) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("应用"), QStringLiteral("问题"),
                        row.buttons);
        EXPECT_EQ(buttonNames(box), row.names);
    }
}

}  // namespace
}  // namespace launcher
