// Loads a QML document that imports Tovrin.CandyButton from the installed module, reads the
// button back through QML and through its C++ class, and clicks it with the keyboard; exits
// non-zero when anything is off.
#include <tovrin/candy_button_item.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    // The import path comes from a compile-time macro, so Tovrin.CandyButton is looked up in that
    // folder.
    engine.addImportPath(QStringLiteral(CANDY_BUTTON_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // The alias exposes the inner CandyButton as a property of the Window, so the C++ code can
    // fetch it. The document has no file of its own, so the base URL passed is empty.
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Tovrin.CandyButton
        Window {
            property alias button: button
            width: 200; height: 80; visible: true
            CandyButton {
                id: button
                objectName: "ok"
                width: 89; height: 33
                text: "确定"
                buttonStyle: CandyButton.Candy2
                colorScheme: CandyButton.RedScheme
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    if (!window) {
        std::printf("consumer: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    // value() yields null if the property is missing or holds another type. Every later step
    // checks button, so a null button leads to a failure exit instead of a crash.
    auto* button = window->property("button").value<tovrin::CandyButtonItem*>();
    int clicks = 0;
    if (button) QObject::connect(button, &tovrin::CandyButtonItem::clicked, [&] { ++clicks; });
    // Key events go to the focused item, so focus is forced first. A space press and release must
    // then emit clicked exactly once.
    if (button) button->forceActiveFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    if (button) {
        QCoreApplication::sendEvent(button, &press);
        QCoreApplication::sendEvent(button, &release);
    }
    // Success requires all of these: the RedScheme up colour of (128, 0, 0), the Candy2 style and
    // text read back through C++, a non-null face image, and one click.
    const bool ok = button && button->colorButtonUp() == QColor(128, 0, 0) &&
                    button->buttonStyle() == tovrin::CandyButtonItem::Candy2 &&
                    button->text() == QStringLiteral("确定") && !button->faceImage().isNull() &&
                    clicks == 1;
    std::printf("%s\n", ok ? "consumer: ok" : "consumer: FAILED");
    return ok ? 0 : 1;
}
