import QtQuick
import Halvena.Controls
import Halvena.App

IconItemRenderer {
    id: row

    required property var modelData
    required property LeftPanel outerDocument

    objectName: modelData.name
    picture: modelData.image
    label: modelData.title
    trailingRoom: badge.visible ? badge.width : 0
    Accessible.name: badge.description === "" ? label : `${label}, ${badge.description}`
    onClicked: outerDocument.openMenuOption(modelData)

    TotalUnansweredAlerts {
        id: badge
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.dp(12) }
        topic: row.modelData.name
    }
}
