import Halvena.Controls
import Halvena.App

FoodView {
    id: view

    heading: qsTrId("userview.foods")

    ContentColumn {
        List {
            objectName: "lstFoods"
            title: qsTrId("foodview.list.title")
            emptyText: qsTrId("foodview.list.empty")
            model: view.foodManager.entities
            delegate: FoodItemRenderer { foods: view }
        }
    }
}
