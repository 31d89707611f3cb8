import QtQuick
import Halvena.App

CalculatorCHView {
    id: screen

    heading: qsTrId("menu.calculator")

    CalculatorCHLayout {
        anchors.fill: parent
        view: screen
    }
}
