import QtQuick
import Halvena.App

Step2 {
    id: foodsStep

    calculator: step2

    StepFace {
        step: foodsStep
        title: qsTrId("mealview.step2.title")

        CalculatorCHLayout {
            id: step2
            anchors.fill: parent
            view: foodsStep.view
        }
    }
}
