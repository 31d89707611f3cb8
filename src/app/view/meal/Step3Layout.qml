import QtQuick
import Halvena.App

Step3 {
    id: siteStep

    panel: step3

    StepFace {
        id: face
        step: siteStep
        title: qsTrId("mealview.step3.title")

        RapidInsulinLayout {
            id: step3
            anchors { fill: parent; margins: face.gap }
        }
    }
}
