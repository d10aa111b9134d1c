#include "launcher/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

#include "forms/services.h"

namespace launcher {

namespace {

// qtbase carries the dialogs and standard buttons; qtwebengine the page's menu and the engine's
// dialogs.
constexpr std::array kCatalogues{"qtbase", "qtwebengine"};

}  // namespace

void useChineseQtTexts(QCoreApplication& app) {
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    // The engine takes its language (menus, built-in pages, Accept-Language) from the default
    // locale when it starts.
    QLocale::setDefault(chinese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : kCatalogues) {
        auto* translator = new QTranslator(&app);
        if (translator->load(chinese, QString::fromLatin1(catalogue), QStringLiteral("_"),
                             folder)) {
            QCoreApplication::installTranslator(translator);
            continue;
        }
        delete translator;
        forms::eventLog().error(std::string("Qt's Chinese texts are not installed: ") + catalogue +
                                "_zh_CN.qm in " + folder.toStdString());
    }
}

}  // namespace launcher
