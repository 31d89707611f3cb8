import Halvena.App

// Its delegates reach the ids around them.
// qmllint disable unqualified

GlucoseRateView {
    id: view

    heading: qsTrId("userview.glucoserates")

    BandList {
        bands: view
        title: qsTrId("glucoserateview.list.title")
        delegate: GlucoseRateItemRenderer {
            decoratorColor: view.colorOf(entity?.color ?? 0)
            selected: view.selectedGlucoseRate === entity
            onClicked: view.selectedGlucoseRate = entity
        }
    }
}
