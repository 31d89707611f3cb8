import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// A horizontal slider from `from` to `to`, in steps of `stepSize`.
T.Slider {
    id: slider

    // The width in points of 160 dpi; 0 for the full width.
    property int widthLowRes: 0

    // The finger has come down, and has been lifted. In between, moved() reports each new value.
    signal changeStart
    signal changeEnd

    implicitWidth: ScreenSize.toSizeFromLowerDensity(widthLowRes || 160)
    implicitHeight: Theme.touchTarget
    to: 10
    stepSize: 1
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: !widthLowRes
    onPressedChanged: pressed ? changeStart() : changeEnd()

    background: Rectangle {
        y: Math.round((slider.height - height) / 2)
        width: slider.width
        height: Theme.spaceSmall
        radius: height / 2
        color: Theme.accentSoftPressed

        Rectangle {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }

    handle: Rectangle {
        id: knob
        x: Math.round(slider.visualPosition * (slider.width - width))
        y: Math.round((slider.height - height) / 2)
        implicitWidth: Theme.dp(32)
        implicitHeight: implicitWidth
        radius: width / 2
        color: slider.pressed || slider.visualFocus ? Theme.accentPressed : Theme.accent
        border.color: Theme.surface
        border.width: Theme.dp(3)
    }
}
