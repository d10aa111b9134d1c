// Run by Qt's qml tool with the installed module on QML_IMPORT_PATH: prints what it read and
// quits.
import QtQuick
import Tovrin.CandyButton

Item {
    width: 120
    height: 40

    CandyButton {
        id: button
        anchors.fill: parent
        text: "确定"
        buttonStyle: CandyButton.Rimmed
        colorScheme: CandyButton.GreenScheme
    }

    Component.onCompleted: {
        console.log("qml consumer:", button.buttonStyle === CandyButton.Rimmed
                    && button.colorScheme === CandyButton.GreenScheme
                    && button.implicitWidth > 0 ? "ok" : "FAILED")
        Qt.quit()
    }
}
