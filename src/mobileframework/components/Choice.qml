import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// What CheckBox, RadioButton and ToggleSwitch share: an indicator before a caption that wraps.
T.AbstractButton {
    id: choice

    property alias selected: choice.checked

    // The user has changed `selected`.
    signal change

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: implicitIndicatorWidth + Theme.dp(12)
    rightPadding: Theme.spaceSmall
    verticalPadding: Theme.spaceTiny
    checkable: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.name: text
    onToggled: change()

    background: Rectangle {
        visible: choice.visualFocus
        color: Theme.pressed
        radius: Theme.radiusSmall
    }

    contentItem: Label {
        text: choice.text
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
