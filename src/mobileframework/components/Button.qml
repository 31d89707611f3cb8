import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// A push button with a caption and, before it, an optional picture. A long caption wraps.
T.Button {
    id: button

    enum Kind { Primary, Secondary, Plain }

    // Primary for the one thing that a screen or popup is there for.
    property int kind: Button.Primary
    property string picture
    // The width in points of 160 dpi; 0 for the width of the caption.
    property int widthLowRes: 0
    property color foreground: !enabled ? Theme.outline : kind === Button.Primary ? Theme.textOnAccent : Theme.accent
    property color fill: !enabled && kind !== Button.Plain ? Theme.divider
                       : kind === Button.Primary ? (down ? Theme.accentPressed : Theme.accent)
                       : kind === Button.Secondary ? (down ? Theme.accentSoftPressed : Theme.accentSoft)
                       : down ? Theme.pressed : "transparent"

    implicitWidth: widthLowRes ? ScreenSize.toSizeFromLowerDensity(widthLowRes)
                               : Math.max(Theme.dp(88), implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.space
    verticalPadding: Theme.spaceTiny
    focusPolicy: Qt.TabFocus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: true
    Accessible.name: text

    background: Rectangle {
        color: button.fill
        radius: Theme.radiusSmall
        border.color: Theme.text
        border.width: button.visualFocus ? Theme.stroke : 0
    }

    contentItem: RowLayout {
        spacing: 0

        Item { Layout.fillWidth: true }
        Picture {
            visible: name !== ""
            name: button.picture
            color: button.foreground
            Layout.rightMargin: button.text ? Theme.spaceSmall : 0
        }
        Label {
            text: button.text
            color: button.foreground
            font: button.font
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Item { Layout.fillWidth: true }
    }
}
