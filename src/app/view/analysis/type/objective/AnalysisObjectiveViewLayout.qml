import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

AnalysisObjectiveView {
    id: view

    heading: qsTrId("analysisview.type.objectives")
    glucoseFilter: filter

    GlucoseFilter { id: filter }

    Scroller {
        id: body

        readonly property bool wide: width >= Theme.dp(460) && width > height
        readonly property real room: height - 2 * padding - 2 * card.padding

        anchors { fill: parent; topMargin: filter.height }
        padding: height < Theme.dp(400) ? Theme.spaceSmall : Theme.space

        Card {
            id: card
            padding: body.padding

            GridLayout {
                columns: body.wide ? 2 : 1
                columnSpacing: Theme.space
                rowSpacing: Theme.spaceSmall

                PieChart {
                    id: chart
                    objectName: "chart"
                    dataProvider: view.slices
                    nameField: "description"
                    labelFunction: slice => view.labelOf(slice)
                    dataTipFunction: slice => slice.label
                    emptyText: qsTrId("analysisview.empty")
                    Accessible.name: view.heading
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: Math.min(Theme.dp(360), Math.max(
                        Theme.dp(160), body.room - (body.wide ? 0 : key.implicitHeight + Theme.spaceSmall)))
                }
                ColumnLayout {
                    id: key
                    visible: !chart.empty
                    spacing: Theme.dp(12)
                    Layout.fillHeight: false
                    Layout.preferredWidth: 1

                    Legend { dataProvider: chart }
                    Label {
                        objectName: "objective"
                        text: qsTrId("analysisview.type.objectives.range").arg(view.objective)
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontSecondary
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
