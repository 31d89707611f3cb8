import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

AnalysisGlucoseRateView {
    id: view

    // A turned phone needs all its height for the chart.
    readonly property bool low: height < Theme.dp(340)

    heading: qsTrId("analysisview.type.glucoserate")
    glucoseFilter: filter
    linearAxis: axis

    GlucoseFilter { id: filter }

    Item {
        anchors { fill: parent; topMargin: filter.height }

        Card {
            x: view.low ? Theme.spaceSmall : Theme.space
            y: x
            width: parent.width - 2 * x
            height: Math.min(parent.height - 2 * y, Theme.contentWidth)
            padding: view.low ? Theme.spaceSmall : Theme.dp(12)

            LineChart {
                id: chart
                objectName: "chart"
                dataProvider: view.rows
                movableLinearAxis: LinearAxis {
                    id: axis
                    labelFunction: position => view.labelOf(position)
                }
                viewportMax: view.viewportMax
                valueTitle: view.unit
                emptyText: qsTrId("analysisview.empty")
                dataTipFunction: row => view.dataTipOf(row)
                Accessible.name: view.heading
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Label {
                visible: !chart.empty && !view.low
                text: qsTrId("analysisview.type.glucoserate.hint")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }
}
