import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// The grams of the chosen foods, and the insulin that covers them.
Rectangle {
    id: totals

    required property CalculatorCH calculator
    property bool large: false

    component Total: ColumnLayout {
        property alias caption: captionLabel.text
        property alias text: valueLabel.text
        property alias size: valueLabel.font.pixelSize

        spacing: 0
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: `${caption} ${text}`

        Label {
            id: captionLabel
            color: Theme.textOnAccent
            font.pixelSize: Theme.fontCaption
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            Accessible.ignored: true
            Layout.fillWidth: true
        }
        Label {
            id: valueLabel
            color: Theme.textOnAccent
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }

    implicitHeight: row.implicitHeight + (large ? Theme.spaceLarge : Theme.dp(12))
    radius: Theme.radius
    color: Theme.accent

    RowLayout {
        id: row

        readonly property int size: totals.large ? Theme.fontDisplay : Theme.fontHeadline

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.space
        spacing: Theme.spaceSmall

        Total {
            objectName: "totalCarbohydrates"
            caption: qsTrId("calculatorchview.carbohydrates")
            text: totals.calculator.calculatorCHManager.totalCarbohydratesText
            size: row.size
        }
        Total {
            objectName: "totalInsuline"
            caption: qsTrId("calculatorchview.insuline")
            text: totals.calculator.calculatorCHManager.totalInsulineText
            size: row.size
        }
    }
}
