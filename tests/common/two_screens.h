#pragma once
// Two offscreen screens side by side, "plain" at 96 dots per inch (ratio 1) and "dense" at 192
// (ratio 2), for tests of a face that follows its window's screen.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace test_support {

// Chooses the two screens: call it before the application object exists (from a namespace-scope
// initializer). `fileName` names the configuration written to the temporary folder. False when
// it cannot be written.
inline bool useTwoOffscreenScreens(const QString& fileName) {
    const QString path = QDir::temp().filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(R"({"screens": [
        {"name": "plain", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96},
        {"name": "dense", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 192}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
    return true;
}

inline QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    return nullptr;
}

}  // namespace test_support
