// A window of candy buttons in QML, run with Qt's qml tool:
//   QML_IMPORT_PATH=PREFIX/lib/qt6/qml qml main.qml
// Each button reports its signals in the line below the buttons (and on the console); a click
// beside a button, also at its cut corners, reaches the window's background.
import QtQuick
import QtQuick.Window
import Tovrin.CandyButton

Window {
    id: window

    function report(line) {
        status.text = line
        console.log(line)
    }

    title: "糖果按钮 QML 示例"
    width: 440
    height: 200
    visible: true
    color: "#f0f0f0"

    MouseArea {
        anchors.fill: parent
        onClicked: window.report("背景: 点击")
    }

    Grid {
        id: buttons
        x: 20
        y: 20
        columns: 3
        spacing: 16
        // Where each button lies in the window, for whoever drives the example.
        onPositioningComplete: {
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.buttonStyle === undefined)
                    continue
                const at = child.mapToItem(null, 0, 0)
                console.log("button " + child.text + ":", at.x, at.y, child.width, child.height)
            }
        }

        Repeater {
            model: [
                { text: "确定", style: CandyButton.Candy2, scheme: CandyButton.BlueScheme },
                { text: "取消", style: CandyButton.Candy3, scheme: CandyButton.RedScheme },
                { text: "应用", style: CandyButton.Rimmed, scheme: CandyButton.GreenScheme },
                { text: "帮助", style: CandyButton.Raised, scheme: CandyButton.SteelScheme },
                { text: "浏览器", style: CandyButton.Candy5, scheme: CandyButton.OliveScheme },
                { text: "已选中", style: CandyButton.Candy4, scheme: CandyButton.NavyScheme,
                  checked: true },
            ]

            CandyButton {
                required property var modelData

                width: 120
                height: 36
                text: modelData.text
                buttonStyle: modelData.style
                colorScheme: modelData.scheme
                checkedLook: modelData.checked === true
                displayHand: true
                onEntered: window.report(text + ": 进入")
                onExited: window.report(text + ": 离开")
                onPressed: window.report(text + ": 按下")
                onReleased: window.report(text + ": 松开")
                onClicked: window.report(text + ": 点击")
            }
        }
    }

    Text {
        id: status
        x: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        font.pixelSize: 16
        text: "把指针移到按钮上, 点击或按空格键"
    }
}
