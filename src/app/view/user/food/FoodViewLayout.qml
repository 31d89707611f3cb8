import Halvena.Controls
import Halvena.App

// Its delegates reach the ids around them.
// qmllint disable unqualified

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
