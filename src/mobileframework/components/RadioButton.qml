import QtQuick
import Halvena.Controls

// Radio buttons with the same parent exclude one another.
Choice {
    id: radio

    autoExclusive: true
    Accessible.role: Accessible.RadioButton

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.dp(24)
        implicitHeight: implicitWidth
        radius: width / 2
        color: radio.down ? Theme.accentSoft : Theme.surface
        border.color: radio.checked ? Theme.accent : Theme.outline
        border.width: Theme.stroke

        Rectangle {
            anchors { fill: parent; margins: Theme.dp(6) }
            visible: radio.checked
            radius: width / 2
            color: Theme.accent
        }
    }
}
