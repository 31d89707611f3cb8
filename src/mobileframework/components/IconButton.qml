import QtQuick
import QtQuick.Templates as T
import Halvena.Controls

// A button that shows only a picture. Its text is what a screen reader says.
T.Button {
    id: button

    property alias picture: image.name
    property alias color: image.color

    implicitWidth: Math.max(Theme.touchTarget, image.implicitWidth)
    implicitHeight: Math.max(Theme.touchTarget, image.implicitHeight)
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    background: Item {
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            radius: width / 2
            color: Theme.pressed
            visible: button.down || button.visualFocus
        }
    }

    Picture {
        id: image
        anchors.centerIn: parent
    }
}
