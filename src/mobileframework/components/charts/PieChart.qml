import QtQuick
import Halvena.Controls

PieChartBase {
    id: chart

    implicitWidth: Theme.dp(280)
    implicitHeight: Theme.dp(280)
    emptyText: qsTrId("chart.empty")
    font.family: Theme.fontFamily
    font.pixelSize: Theme.dp(20)
    font.bold: true
    textColor: Theme.text
    contrastColor: Theme.surface
    colors: [Theme.chartWarm, Theme.chartCool, Theme.accent]
    Accessible.role: Accessible.Chart

    ChartOverlay { chart: chart }
}
