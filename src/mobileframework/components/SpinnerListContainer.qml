import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// Holds SpinnerLists side by side, over a band that marks their selected values.
Item {
    default property alias spinners: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    clip: true

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: Theme.touchTarget
        radius: Theme.radiusSmall
        color: Theme.accentSoft
    }

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
