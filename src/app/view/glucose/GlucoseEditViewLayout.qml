import QtQuick
import Halvena.Controls
import Halvena.App

GlucoseEditView {
    id: view

    title: adding ? qsTrId("glucoseeditview.title.add") : qsTrId("glucoseeditview.title.edit")

    TabbedViewNavigator {
        anchors.fill: parent

        ViewNavigator {
            label: qsTrId("glucoseeditview.tab.reading")
            firstView: "GlucoseEditMainView"
            firstViewData: view.viewData
        }
        ViewNavigator {
            label: qsTrId("glucoseview.list.itemrenderer.notes")
            firstView: "GlucoseEditNotesView"
            firstViewData: view.viewData
        }
    }
}
