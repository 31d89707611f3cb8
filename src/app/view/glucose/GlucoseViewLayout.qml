import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

GlucoseView {
    id: view

    heading: qsTrId("menu.glucose")
    glucoseFilter: filter
    actionContent: ListActions { view: view }
    onEditedRowFound: index => {
        list.listView.forceLayout()
        list.listView.positionViewAtIndex(index, ListView.Center)
    }

    GlucoseFilter { id: filter }

    List {
        id: list
        objectName: "readings"
        anchors {
            top: filter.bottom
            bottom: parent.bottom
            horizontalCenter: parent.horizontalCenter
            margins: Theme.spaceSmall
        }
        width: Math.min(parent.width - 2 * Theme.spaceSmall, Theme.contentWidth)
        // Until the first answer, nobody knows that there is nothing to show.
        visible: view.glucoseManager.entities !== null
        model: view.glucoseManager.entities
        emptyText: qsTrId("glucoseview.list.empty")
        delegate: GlucoseDropItemRenderer {
            outerDocument: view // qmllint disable unqualified
        }
    }
}
