import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// Sets the quantity of a calculator's selected food: by the slider, or one unit at a time.
Card {
    id: card

    required property CalculatorCH calculator
    readonly property var food: calculator.selectedFood
    readonly property int quantity: food?.quantity ?? 0

    padding: Theme.spaceTiny
    spacing: 0

    RowLayout {
        spacing: Theme.spaceSmall
        Layout.topMargin: Theme.spaceTiny
        Layout.leftMargin: Theme.dp(12)
        Layout.rightMargin: Theme.dp(12)

        Label {
            objectName: "selectedFood"
            text: card.food?.name ?? qsTrId("calculatorchview.hint")
            color: card.food ? Theme.text : Theme.textSecondary
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Label {
            objectName: "portion"
            text: card.food?.portionText ?? ""
            color: Theme.accent
            font.bold: true
        }
    }
    RowLayout {
        enabled: card.food !== null
        spacing: Theme.spaceTiny

        IconButton {
            objectName: "less"
            picture: "calculatorch/less"
            text: qsTrId("calculatorchview.less")
            onClicked: card.calculator.setQuantity(card.quantity - 1)
        }
        HSlider {
            objectName: "quantity"
            to: card.food?.maxQuantity ?? 1
            value: card.quantity
            Accessible.name: qsTrId("calculatorchview.list.itemrenderer.quantity")
            onMoved: card.calculator.setQuantity(Math.round(value))
        }
        IconButton {
            objectName: "more"
            picture: "calculatorch/more"
            text: qsTrId("calculatorchview.more")
            onClicked: card.calculator.setQuantity(card.quantity + 1)
        }
    }
}
