import QtQuick
import Halvena.Controls

LineChartBase {
    id: chart

    implicitWidth: Theme.dp(280)
    implicitHeight: Theme.dp(280)
    emptyText: qsTrId("chart.empty")
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontCaption
    textColor: Theme.textSecondary
    lineColor: Theme.accent
    gridColor: Theme.divider
    Accessible.role: Accessible.Chart

    ChartOverlay { chart: chart }
}
