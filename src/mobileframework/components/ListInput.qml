import QtQuick
import QtQuick.Layouts
import Halvena.Controls

ListInputBase {
    id: input

    Layout.fillWidth: !widthLowRes

    content: ValueFieldFace {
        field: input
        preferredWidth: Theme.dp(160)
        growsWithText: false
        picture: "chevronDown"
    }
}
