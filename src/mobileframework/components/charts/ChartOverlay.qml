pragma ComponentBehavior: Bound
import QtQuick
import Halvena.Controls

// What stands on a chart's picture: its labels, its data tip, or the line that says that it is empty.
Item {
    id: overlay

    required property Chart chart

    anchors.fill: parent

    Repeater {
        model: overlay.chart.labels

        Label {
            id: label

            required property var modelData

            objectName: "chartLabel"
            x: Math.round(modelData.rect.x)
            y: Math.round(modelData.rect.y)
            text: modelData.text
            color: modelData.color
            font: overlay.chart.font

            Rectangle {
                visible: label.modelData.tick.x > 0
                x: Math.round(label.modelData.tick.x - label.x - width / 2)
                y: Math.round(label.modelData.tick.y - label.y)
                width: Theme.hairline
                height: Theme.spaceSmall
                color: Theme.outline
            }
        }
    }

    Label {
        objectName: "empty"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space
        visible: overlay.chart.empty
        text: overlay.chart.emptyText
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        visible: tip.visible && overlay.chart instanceof LineChartBase
        x: tip.target.x - width / 2
        y: tip.target.y - height / 2
        width: Theme.dp(14)
        height: width
        radius: width / 2
        color: Theme.surface
        border { color: Theme.accent; width: Theme.dp(3) }
    }

    ChartDataTipRenderer {
        id: tip

        readonly property point target: overlay.chart.dataTipPoint
        readonly property real above: target.y - Theme.space - height

        visible: text !== ""
        x: Math.max(0, Math.min(Math.round(target.x - width / 2), overlay.width - width))
        y: Math.round(above >= 0 ? above : target.y + Theme.space)
        width: Math.min(implicitWidth, overlay.width)
        text: overlay.chart.dataTip
    }
}
