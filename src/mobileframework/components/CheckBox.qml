import QtQuick
import Halvena.Controls

Choice {
    id: box

    Accessible.role: Accessible.CheckBox

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.dp(24)
        implicitHeight: implicitWidth
        radius: Theme.dp(6)
        color: box.checked ? Theme.accent : box.down ? Theme.accentSoft : Theme.surface
        border.color: box.checked ? Theme.accent : Theme.outline
        border.width: Theme.stroke

        Picture {
            anchors { fill: parent; margins: Theme.stroke }
            visible: box.checked
            name: "ok"
            color: Theme.textOnAccent
        }
    }
}
