import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// Its delegates reach the ids around them.
// qmllint disable unqualified

// Radio buttons for the codes from 1 on, each named after the group and its code.
GridLayout {
    id: group

    required property string name
    required property var captions
    required property int code

    signal chosen(int code)

    rowSpacing: 0
    columnSpacing: 0
    Accessible.role: Accessible.Grouping

    Repeater {
        model: group.captions.length

        RadioButton {
            required property int index

            objectName: group.name + (index + 1)
            text: group.captions[index]
            selected: group.code === index + 1
            onClicked: group.chosen(index + 1)
        }
    }
}
