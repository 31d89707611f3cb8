import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A form row for a glucose value in its unit: a whole number in mg/dl, a decimal one in mmol/l.
FormItem {
    id: item

    // Names the input that is shown.
    required property string name
    required property real value
    required property bool useMGDLUnit
    required property string unitDescription
    // A value that was entered under the other unit keeps its decimals.
    readonly property bool whole: useMGDLUnit && Number.isInteger(value)

    signal entered(real number)

    IntegerInput {
        objectName: item.name
        visible: item.whole
        maxChars: 4
        widthLowRes: 104
        number: item.value
        spokenUnit: item.unitDescription
        onNumberKeyPadChanged: item.entered(number)
    }
    NumberInput {
        objectName: item.name
        visible: !item.whole
        maxChars: 5
        widthLowRes: 104
        number: item.value
        spokenUnit: item.unitDescription
        Accessible.name: item.label
        onNumberKeyPadChanged: item.entered(number)
    }
    Label {
        text: item.unitDescription
        color: Theme.textSecondary
        Accessible.ignored: true
        Layout.fillWidth: true
    }
}
