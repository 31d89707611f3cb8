import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A picture over a caption. Every tap turns the button once about its upright axis.
PictureButton {
    id: button

    readonly property alias angle: turn.angle

    onClicked: {
        if (ScreenSize.animated)
            spin.restart()
    }

    transform: Rotation {
        id: turn
        origin { x: button.width / 2; y: button.height / 2 }
        axis { x: 0; y: 1; z: 0 }
    }

    NumberAnimation {
        id: spin
        target: turn
        property: "angle"
        from: 0
        to: 360
        duration: 1000
        easing.type: Easing.InOutSine
    }

    contentItem: ColumnLayout {
        spacing: Theme.spaceSmall

        Image {
            objectName: "img"
            name: button.shownImage
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: implicitHeight
        }
        Label {
            text: button.text
            color: button.foreground
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }
}
