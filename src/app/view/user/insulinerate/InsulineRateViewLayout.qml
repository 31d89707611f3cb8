import Halvena.App

// Its delegates reach the ids around them.
// qmllint disable unqualified

InsulineRateView {
    id: view

    heading: qsTrId("userview.insulinerates")

    BandList {
        bands: view
        title: qsTrId("insulinerateview.list.title")
        delegate: InsulineRateItemRenderer {
            selected: view.selectedInsulineRate === entity
            onClicked: view.selectedInsulineRate = entity
        }
    }
}
