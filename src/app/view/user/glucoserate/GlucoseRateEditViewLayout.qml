import Halvena.Controls
import Halvena.App

GlucoseRateEditView {
    id: view

    heading: qsTrId("glucoserateeditview.title")

    BandForm {
        editor: view
        outcomeLabel: qsTrId("glucoserateeditview.color")
        outcomeControls: ColorListInput {
            objectName: "color"
            color: view.outcome
            onPropertyChange: newValue => view.outcome = newValue
        }
    }
}
