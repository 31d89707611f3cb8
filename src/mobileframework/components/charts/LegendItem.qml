import QtQuick
import QtQuick.Layouts
import Halvena.Controls

RowLayout {
    property alias label: text.text
    property alias font: text.font
    property alias color: marker.color

    spacing: Theme.dp(12)

    Rectangle {
        id: marker
        implicitWidth: Theme.space
        implicitHeight: Theme.space
        radius: Theme.spaceTiny
    }
    Label {
        id: text
        objectName: "legendLabel"
        Layout.fillWidth: true
    }
}
