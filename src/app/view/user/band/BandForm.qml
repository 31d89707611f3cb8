import QtQuick
import Halvena.Controls
import Halvena.App

// The body of a BandEditView: the two bounds, and a row for what the band gives.
Scroller {
    id: form

    required property BandEditView editor
    property alias outcomeLabel: outcome.label
    property alias outcomeControls: outcome.controls

    anchors.fill: parent

    Card {
        Form {
            GlucoseFormItem {
                name: "min"
                label: qsTrId("bandeditview.min")
                value: form.editor.min
                useMGDLUnit: form.editor.useMGDLUnit
                unitDescription: form.editor.unitDescription
                onEntered: number => form.editor.min = number
            }
            GlucoseFormItem {
                name: "max"
                label: qsTrId("bandeditview.max")
                value: form.editor.max
                useMGDLUnit: form.editor.useMGDLUnit
                unitDescription: form.editor.unitDescription
                onEntered: number => form.editor.max = number
            }
            FormItem { id: outcome }
        }
    }
}
