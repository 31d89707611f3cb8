import Halvena.Controls
import Halvena.App

IconItemRenderer {
    id: row

    required property var entity
    required property FoodView foods

    label: shown.label
    useAmount: true
    amountText: shown.amountText
    decorator: "calculatorch/bread"
    onClicked: foods.selectedFood = entity

    FoodRow {
        id: shown
        food: row.entity
    }
}
