import QtQuick
import Halvena.Controls

ColorListInputBase {
    id: input

    content: ValueFieldFace {
        field: input
        preferredWidth: Theme.dp(135)
        growsWithText: false
        // The colour's name is for screen readers.
        color: "transparent"
        picture: "chevronDown"

        Label {
            anchors { fill: parent; margins: Theme.dp(6); rightMargin: parent.rightPadding }
            backgroundColor: input.backgroundColor
            Accessible.ignored: true
        }
    }
}
