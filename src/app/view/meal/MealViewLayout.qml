import QtQuick
import Halvena.App

MealView {
    id: wizard

    heading: qsTrId("menu.meal")

    Step1Layout { anchors.fill: parent; view: wizard }
    Step2Layout { anchors.fill: parent; view: wizard }
    Step3Layout { anchors.fill: parent; view: wizard }
    Step4Layout { anchors.fill: parent; view: wizard }
}
