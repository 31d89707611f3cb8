import QtQuick
import Halvena.Controls
import Halvena.App

InsulinView {
    id: view

    readonly property int gap: height > Theme.dp(480) ? Theme.space : Theme.spaceSmall

    heading: qsTrId("menu.insulin")

    InsulinTypeSwitch {
        id: tsInsulin
        objectName: "tsInsulin"
        anchors { top: parent.top; topMargin: view.gap; horizontalCenter: parent.horizontalCenter }
        width: view.width - 2 * view.gap
        onChange: view.switchInsulin(selected)
    }
    Item {
        objectName: "groupInsulin"
        anchors { fill: parent; margins: view.gap; topMargin: tsInsulin.height + 2 * view.gap }

        LongInsulinLayout {
            anchors.fill: parent
            visible: !view.showsRapid
        }
        Loader {
            anchors.fill: parent
            active: view.hasRapidInsulin
            visible: opacity > 0
            enabled: view.showsRapid
            opacity: view.showsRapid ? 1 : 0
            sourceComponent: RapidInsulinLayout {}

            Behavior on opacity { NumberAnimation { duration: Theme.duration } }
        }
    }
}
