import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

Services {
    id: view

    component Tile: ButtonReflection {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: Theme.contentWidth
    }

    heading: qsTrId("userview.services")

    Scroller {
        anchors.fill: parent

        DynamicGroup {
            Layout.fillWidth: true

            Tile {
                objectName: "restart"
                image: "settings/services"
                text: qsTrId("userview.services.restart")
                onClicked: view.restart()
            }
            Tile {
                objectName: "test"
                image: "settings/report"
                text: qsTrId("userview.services.test")
                onClicked: view.test()
            }
        }
        Card {
            visible: view.report !== ""

            HTMLLabel {
                objectName: "txtTestResult"
                htmlText: view.report
            }
        }
        Label {
            text: qsTrId("userview.services.note")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSecondary
            Layout.fillWidth: true
        }
    }
}
