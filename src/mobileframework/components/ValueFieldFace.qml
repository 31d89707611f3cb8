import QtQuick
import Halvena.Controls

// The look of a ValueField. It is as wide as asked for, and wider where its text would be cut off.
TextInput {
    id: face

    required property ValueField field
    property int preferredWidth
    // Else a long text is shortened.
    property bool growsWithText: true

    implicitWidth: Math.max(widthLowRes ? ScreenSize.toSizeFromLowerDensity(widthLowRes) : preferredWidth,
                            growsWithText ? Math.ceil(metrics.advanceWidth) + leftPadding + rightPadding : 0)
    widthLowRes: field.widthLowRes
    readOnly: true
    text: growsWithText ? field.text : metrics.elidedText
    placeholderText: field.placeholderText
    Accessible.role: Accessible.Button
    Accessible.name: field.Accessible.name || placeholderText
    Accessible.description: field.text
    Keys.onReturnPressed: clicked()
    Keys.onSpacePressed: clicked()
    onClicked: field.openPicker()

    TextMetrics {
        id: metrics
        font: face.font
        text: face.field.text
        elide: Text.ElideRight
        elideWidth: face.growsWithText ? 0 : face.width - face.leftPadding - face.rightPadding
    }
}
