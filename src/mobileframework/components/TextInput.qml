import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// One line of text, as wide as the layout that holds it. A read-only one is the base of the fields that open a
// picker: it takes neither the keyboard nor a cursor, and reports taps as clicked().
T.TextField {
    id: field

    // The width in points of 160 dpi; 0 for the full width.
    property int widthLowRes: 0
    // Shown at the end of the field.
    property alias picture: image.name

    signal clicked

    implicitWidth: widthLowRes ? ScreenSize.toSizeFromLowerDensity(widthLowRes) : Theme.dp(160)
    implicitHeight: Math.max(Theme.touchTarget, contentHeight + topPadding + bottomPadding)
    padding: Theme.spaceSmall
    leftPadding: Theme.dp(12)
    rightPadding: leftPadding + (picture ? image.width + Theme.spaceTiny : 0)
    verticalAlignment: Text.AlignVCenter
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    activeFocusOnPress: !readOnly
    autoScroll: activeFocus && !readOnly
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: !widthLowRes
    Accessible.name: placeholderText
    Accessible.onPressAction: clicked()

    background: FieldBackground { focused: field.activeFocus }

    Label {
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        visible: !field.length && !field.preeditText
        text: field.placeholderText
        color: Theme.textSecondary
        font: field.font
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    Picture {
        id: image
        anchors { right: parent.right; rightMargin: field.leftPadding; verticalCenter: parent.verticalCenter }
    }

    MouseArea {
        anchors.fill: parent
        visible: field.readOnly
        onClicked: field.clicked()
    }
}
