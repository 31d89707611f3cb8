import QtQuick
import Halvena.Controls
import Halvena.App

GlucoseView {
    id: view

    readonly property var manager: glucoseManager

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
        visible: view.manager.entities !== null
        model: view.manager.entities
        emptyText: view.synchronised ? qsTrId("glucoseview.list.empty") : qsTrId("glucoseview.list.notsynchronised")
        delegate: GlucoseDropItemRenderer {
            // The delegate reaches the ids around it, which this linter does not follow into a delegate.
            outerDocument: view // qmllint disable unqualified
        }
    }
}
