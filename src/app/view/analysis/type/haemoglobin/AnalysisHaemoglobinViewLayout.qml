import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

AnalysisHaemoglobinView {
    id: view

    component Figure: Card {
        id: figure

        property string caption
        property string value
        property string unit

        spacing: 0
        Accessible.role: Accessible.StaticText
        Accessible.name: `${caption} ${value} ${unit}`
        Layout.preferredWidth: 1
        Layout.fillHeight: true

        Label {
            text: figure.caption
            color: Theme.textSecondary
            Accessible.ignored: true
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.spaceSmall

            Label {
                objectName: "value"
                text: figure.value
                color: Theme.accent
                font.pixelSize: Theme.fontDisplay
                font.bold: true
                Accessible.ignored: true
                Layout.alignment: Qt.AlignBaseline
            }
            Label {
                objectName: "unit"
                text: figure.unit
                color: Theme.textSecondary
                Accessible.ignored: true
                Layout.alignment: Qt.AlignBaseline
            }
        }
    }

    heading: qsTrId("analysisview.type.haemoglobin")
    glucoseFilter: filter

    GlucoseFilter { id: filter }

    Scroller {
        anchors { fill: parent; topMargin: filter.height }

        GridLayout {
            columns: view.width >= Theme.dp(480) ? 2 : 1
            columnSpacing: Theme.dp(12)
            rowSpacing: Theme.dp(12)

            Figure {
                objectName: "hbA1C"
                caption: qsTrId("analysisview.type.haemoglobin")
                value: view.hbA1C
                unit: "%"
            }
            Figure {
                objectName: "average"
                caption: qsTrId("analysisview.type.haemoglobin.average")
                value: view.average
                unit: view.unit
            }
        }
        Label {
            objectName: "note"
            text: view.empty ? qsTrId("analysisview.empty") : qsTrId("analysisview.type.haemoglobin.note")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSecondary
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceTiny
        }
    }
}
