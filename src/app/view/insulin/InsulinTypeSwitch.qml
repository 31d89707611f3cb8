import QtQuick
import Halvena.Controls

// A switch that shows the names of both insulins, so that nobody takes the one for the other.
ToggleSwitch {
    id: toggle

    component Side: Label {
        id: side

        property bool chosen

        width: parent.width / 2
        height: parent.height
        padding: Theme.spaceSmall
        color: chosen ? Theme.textOnAccent : Theme.accent
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true

        // A tap on the insulin that is shown must not switch to the other.
        MouseArea { anchors.fill: parent; enabled: side.chosen }
    }

    selectedLabel: qsTrId("insulinview.rapidinsuline")
    Accessible.name: `${qsTrId("insulinview.shown")}: ${text}`
    unselectedLabel: qsTrId("insulinview.longinsuline")
    implicitHeight: Theme.touchTarget
    leftPadding: 0
    rightPadding: 0
    verticalPadding: 0

    background: Rectangle {
        radius: Theme.radiusSmall
        color: toggle.visualFocus ? Theme.accentSoftPressed : Theme.accentSoft
    }
    indicator: Rectangle {
        x: toggle.checked ? width : 0
        z: -0.5
        width: toggle.width / 2
        height: toggle.height
        radius: Theme.radiusSmall
        color: Theme.accent

        Behavior on x { NumberAnimation { duration: Theme.duration } }
    }
    contentItem: Item {
        Side { objectName: "long"; text: toggle.unselectedLabel; chosen: !toggle.checked }
        Side { objectName: "rapid"; x: width; text: toggle.selectedLabel; chosen: toggle.checked }
    }
}
