import QtQuick
import Halvena.Controls

// The look of a ValueField. It is as wide as asked for, and wider where its text would be cut off.
TextInput {
    id: face

    required property ValueField field
    property int preferredWidth
    // Else a long text is shortened.
    property bool growsWithText: true
    // What the value is counted in, where the screen shows that beside the field: a screen reader says it
    // after the value.
    property string spokenUnit

    implicitWidth: Math.max(widthLowRes ? ScreenSize.toSizeFromLowerDensity(widthLowRes) : preferredWidth,
                            growsWithText ? Math.ceil(metrics.advanceWidth) + leftPadding + rightPadding : 0)
    widthLowRes: field.widthLowRes
    readOnly: true
    text: growsWithText ? field.text : metrics.elidedText
    placeholderText: field.placeholderText
    Accessible.role: Accessible.Button
    readonly property string caption: field.Accessible.name || placeholderText
    readonly property string spokenValue: spokenUnit === "" || field.text === "" ? field.text
                                                                                 : `${field.text} ${spokenUnit}`

    // The caption and the value in one, as "Glucose (mg/dl): 144"; the field itself is not read apart.
    Accessible.name: caption === "" || spokenValue === "" ? caption + spokenValue : `${caption}: ${spokenValue}`
    Keys.onReturnPressed: clicked()
    Keys.onSpacePressed: clicked()
    onClicked: field.openPicker()

    Binding {
        target: face.field.Accessible
        property: "ignored"
        value: true
    }

    TextMetrics {
        id: metrics
        font: face.font
        text: face.field.text
        elide: Text.ElideRight
        elideWidth: face.growsWithText ? 0 : face.width - face.leftPadding - face.rightPadding
    }
}
