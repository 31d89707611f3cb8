import QtQuick
import Halvena.Controls

NumberInputBase {
    id: input

    // What the number is counted in, where the screen shows that beside the field.
    property string spokenUnit

    title: Accessible.name
    content: KeyPadFieldFace { field: input; spokenUnit: input.spokenUnit }
}
