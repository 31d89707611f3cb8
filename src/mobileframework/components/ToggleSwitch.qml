import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A switch, with the name of its position beside it. A screen reader hears the position as the choice that it
// is ("Unit: mmol/l", with the caption of its FormItem), never as "checked": the names of both positions are
// on the screen, and either could be taken for the checked one.
Choice {
    id: toggle

    property string selectedLabel
    property string unselectedLabel
    // The width in points of 160 dpi; 0 for the width of the longer name, which is never cut off.
    property int widthLowRes: 0
    readonly property real namesWidth: Math.max(selectedName.implicitWidth, unselectedName.implicitWidth)

    implicitWidth: Math.max(ScreenSize.toSizeFromLowerDensity(widthLowRes),
                            namesWidth ? Math.ceil(namesWidth) + leftPadding + rightPadding : implicitIndicatorWidth)
    text: checked ? selectedLabel : unselectedLabel
    Layout.fillWidth: false
    // A checkable button is a check box to a screen reader: this one flips itself.
    checkable: false
    Accessible.role: Accessible.Button
    Accessible.description: text
    onClicked: {
        toggle.toggle()
        toggle.change()
    }

    // Only measured, so that the switch keeps its width as it flips.
    Label { id: selectedName; visible: false; text: toggle.selectedLabel }
    Label { id: unselectedName; visible: false; text: toggle.unselectedLabel }

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.dp(52)
        implicitHeight: Theme.dp(32)
        radius: height / 2
        color: toggle.checked ? Theme.accent : Theme.outline

        Rectangle {
            x: toggle.checked ? parent.width - width - y : y
            y: Theme.spaceTiny
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.surface

            Behavior on x { NumberAnimation { duration: Theme.duration } }
        }
    }
}
