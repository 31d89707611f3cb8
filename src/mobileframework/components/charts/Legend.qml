pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The names of a pie's slices beside their colours, in the legend's font.
ColumnLayout {
    id: legend

    property PieChartBase dataProvider
    property font font

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    spacing: Theme.spaceSmall
    Layout.fillHeight: false

    Repeater {
        model: legend.dataProvider ? legend.dataProvider.legendData : []

        LegendItem {
            required property var modelData

            label: modelData.label
            color: modelData.color
            font: legend.font
        }
    }
}
