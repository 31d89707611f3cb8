import Halvena.Controls
import Halvena.App

IconItemRenderer {
    required property var entity
    required property FoodView foods

    label: {
        const name = qsTrId("foodview.list.itemrenderer.name") + ": " + entity?.name
        const unit = foods?.unitDescription(entity?.unitid ?? 0)
        return unit ? name + "\r" + qsTrId("foodview.list.itemrenderer.unit") + ": " + unit : name
    }
    useAmount: true
    amountText: entity?.carbohydrates ?? ""
    decorator: "calculatorch/bread"
    onClicked: foods.selectedFood = entity
}
