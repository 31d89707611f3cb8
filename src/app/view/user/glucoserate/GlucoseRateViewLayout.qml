import Halvena.Controls
import Halvena.App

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
