import QtQuick
import QtQuick.Templates as T
import Halvena.Controls

// What ButtonReflection and Button3D share: a card that shows a picture and a caption.
T.AbstractButton {
    id: button

    // Names of pictures. That of the running density class, where one is given, goes before `image`.
    property string image
    property string imageVeryLowRes
    property string imageLowRes
    property string imageNormalRes
    property string imageHighRes
    property string imageVeryHighRes
    readonly property string shownImage: (ScreenSize.haveVeryLowerResolution() ? imageVeryLowRes
                                        : ScreenSize.haveLowerResolution() ? imageLowRes
                                        : ScreenSize.haveNormalResolution() ? imageNormalRes
                                        : ScreenSize.haveHighResolution() ? imageHighRes : imageVeryHighRes) || image
    property color foreground: Theme.text
    // Marks the one in force among several.
    property bool selected: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.dp(12)
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radius
        color: button.down || button.selected ? Theme.accentSoft : Theme.surface
        border.color: button.selected || button.visualFocus ? Theme.accent : Theme.divider
        border.width: button.selected || button.visualFocus ? Theme.stroke : Theme.hairline
    }
}
