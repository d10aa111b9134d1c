// The pointer at a cut corner of a rounded button hovers and clicks what lies below it; in the
// middle it is the button's. A square style has no cut corners.
import QtQuick
import QtTest
import Tovrin.CandyButton

Item {
    id: root
    width: 220
    height: 120

    MouseArea {
        id: below
        anchors.fill: parent
        hoverEnabled: true
    }

    CandyButton {
        id: button
        x: 40
        y: 40
        width: 89
        height: 33
        text: "163邮箱"
    }

    SignalSpy { id: belowClicks; target: below; signalName: "clicked" }
    SignalSpy { id: clicks; target: button; signalName: "clicked" }
    SignalSpy { id: presses; target: button; signalName: "pressed" }
    SignalSpy { id: releases; target: button; signalName: "released" }
    SignalSpy { id: entries; target: button; signalName: "entered" }
    SignalSpy { id: exits; target: button; signalName: "exited" }

    TestCase {
        name: "CornerPassThrough"
        when: windowShown

        function init() {
            mouseMove(root, 5, 5)
            for (const spy of [belowClicks, clicks, presses, releases, entries, exits])
                spy.clear()
        }

        // Points in the button's own coordinates; `mine` is whether the button takes them,
        // `hover` whether it hovers there (where it differs).
        function test_pointer_data() {
            return [
                { tag: "candy, top-left corner", style: CandyButton.Candy2, x: 1, y: 1, mine: false },
                { tag: "candy, top-right corner", style: CandyButton.Candy2, x: 87, y: 1, mine: false },
                { tag: "candy, bottom-left corner", style: CandyButton.Candy2, x: 1, y: 31, mine: false },
                { tag: "candy, bottom-right corner", style: CandyButton.Candy5, x: 87, y: 31, mine: false },
                { tag: "rimmed, top-left corner", style: CandyButton.Rimmed, x: 1, y: 1, mine: false },
                { tag: "candy, middle", style: CandyButton.Candy2, x: 44, y: 16, mine: true },
                { tag: "candy, middle of the left edge", style: CandyButton.Candy3, x: 2, y: 16, mine: true },
                { tag: "rimmed, middle", style: CandyButton.Rimmed, x: 44, y: 16, mine: true },
                { tag: "raised (square), top-left corner", style: CandyButton.Raised, x: 1, y: 1, mine: true },
                { tag: "flat (square), bottom-right corner", style: CandyButton.Flat, x: 87, y: 31, mine: true },
                // The button's own rule: the pointer on column 0 is no entry yet, but a click is.
                { tag: "raised (square), left edge", style: CandyButton.Raised, x: 0, y: 16, mine: true,
                  hover: false },
            ]
        }

        function test_pointer(data) {
            const hover = data.hover === undefined ? data.mine : data.hover
            button.buttonStyle = data.style
            mouseMove(button, data.x, data.y)
            compare(button.hovered, hover, "the button's hover")
            compare(entries.count, hover ? 1 : 0, "entered")
            compare(below.containsMouse, !data.mine, "the area below has the pointer")

            mouseClick(button, data.x, data.y)
            compare(clicks.count, data.mine ? 1 : 0, "the button's clicked")
            compare(presses.count, data.mine ? 1 : 0, "pressed")
            compare(releases.count, data.mine ? 1 : 0, "released")
            compare(belowClicks.count, data.mine ? 0 : 1, "the area below clicked")

            mouseMove(root, 5, 5)
            compare(button.hovered, false, "hover after leaving")
            compare(exits.count, hover ? 1 : 0, "exited")
        }

        // A press inside, released outside the shape, does not click.
        function test_release_outside() {
            button.buttonStyle = CandyButton.Candy2
            mousePress(button, 44, 16)
            mouseMove(button, 44, 60)
            mouseRelease(button, 44, 60)
            compare(presses.count, 1)
            compare(releases.count, 1)
            compare(clicks.count, 0)
            compare(belowClicks.count, 0)
        }

        // Space presses and clicks as on Qt Quick's buttons; Enter does nothing.
        function test_keys() {
            button.forceActiveFocus()
            keyPress(Qt.Key_Space)
            compare(presses.count, 1)
            compare(clicks.count, 0)
            keyRelease(Qt.Key_Space)
            compare(releases.count, 1)
            compare(clicks.count, 1)
            keyClick(Qt.Key_Return)
            compare(presses.count, 1)
            compare(clicks.count, 1)
        }

        // Disabled, the button takes no pointer at all: the area below gets the click.
        function test_disabled() {
            button.enabled = false
            mouseClick(button, 44, 16)
            button.enabled = true
            compare(clicks.count, 0)
            compare(belowClicks.count, 1)
        }
    }
}
