// GoogleTest entry point for the browser window's tests: prepares Qt WebEngine's environment
// before the application object exists and keeps the browser profile and downloads in a
// throw-away home folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "browser/browser_window.h"
#include "browser/startup_state.h"

namespace browser_test {

bool gWebEngineLoadedAtStart = false;

bool libraryLoaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

}  // namespace browser_test

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    browser::prepareEnvironment();
    QApplication app(argc, argv);
    browser_test::gWebEngineLoadedAtStart = browser_test::libraryLoaded("libQt6WebEngineCore");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
