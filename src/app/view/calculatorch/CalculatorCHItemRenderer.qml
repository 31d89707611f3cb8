import QtQuick
import Halvena.Controls
import Halvena.App

// A food of a calculator: its name over its measure and quantity, and the grams in one measure.
IconItemRenderer {
    required property var entity
    required property CalculatorCH calculator
    readonly property var lines: entity?.label.split("\r") ?? [""]

    label: lines[0]
    message: lines.slice(1).join("\r")
    decorator: "calculatorch/bread"
    useAmount: true
    amountText: entity?.amountText ?? ""
    amountColor: entity?.quantity ? Theme.accent : Theme.text
    selected: entity === calculator.markedFood
    onClicked: calculator.select(entity)
}
