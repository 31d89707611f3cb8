pragma ComponentBehavior: Bound
import QtQuick
import Halvena.Controls

// What lies behind a popup: the veil over the application, and the card with its shadow and arrow.
Item {
    id: frame

    required property Dialog dialog

    anchors.fill: parent

    NumberAnimation on opacity {
        from: 0
        to: 1
        duration: Theme.duration
        running: duration > 0
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: frame.dialog.modal ? 1 : 0.3
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = frame.dialog.modal
        onPressed: mouse => {
            mouse.accepted = frame.dialog.modal
            frame.dialog.onPressedOutside()
        }
    }

    Repeater {
        model: 4

        Rectangle {
            required property int index
            readonly property int spread: Theme.dp(2 * index + 1)

            anchors { fill: card; margins: -spread; topMargin: -spread / 2 }
            radius: card.radius + spread
            color: Theme.shadow
        }
    }

    Rectangle {
        visible: frame.dialog.arrow.x > 0
        x: frame.dialog.arrow.x - width / 2
        y: frame.dialog.arrow.y - height / 2
        width: Theme.dp(14)
        height: width
        rotation: 45
        antialiasing: true
        color: Theme.surface
    }

    Rectangle {
        id: card
        x: frame.dialog.x
        y: frame.dialog.y
        width: frame.dialog.width
        height: frame.dialog.height
        radius: Theme.radius
        color: Theme.surface

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
    }
}
