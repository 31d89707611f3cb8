import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

DatabaseMaintenanceView {
    id: view

    component Tile: PictureButton {
        id: tile

        property string explanation

        image: "database/" + objectName
        Accessible.description: explanation
        Layout.fillWidth: true

        contentItem: RowLayout {
            spacing: Theme.dp(12)

            Picture { name: tile.shownImage }
            ColumnLayout {
                spacing: Theme.stroke

                Label {
                    text: tile.text
                    font.bold: true
                    Accessible.ignored: true
                    Layout.fillWidth: true
                }
                Label {
                    text: tile.explanation
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSecondary
                    Accessible.ignored: true
                    Layout.fillWidth: true
                }
            }
        }
    }

    heading: qsTrId("menu.databasemaintenance")
    busy: synchronising

    Scroller {
        anchors.fill: parent
        enabled: !view.synchronising
        spacing: Theme.dp(12)

        Tile {
            objectName: "backup"
            text: qsTrId("databasemaintenance.backup")
            explanation: qsTrId("databasemaintenance.backup.text")
            onClicked: view.backup()
        }
        Tile {
            objectName: "restore"
            text: qsTrId("databasemaintenance.restore")
            explanation: qsTrId("databasemaintenance.restore.text")
            onClicked: view.restore()
        }
        Tile {
            objectName: "synchronize"
            text: qsTrId("databasemaintenance.synchronize")
            explanation: qsTrId("databasemaintenance.synchronize.text")
            onClicked: view.synchronize()
        }
        Tile {
            objectName: "csv"
            text: qsTrId("databasemaintenance.export")
            explanation: qsTrId("databasemaintenance.export.text")
            onClicked: view.exportCSV()
        }
        Tile {
            objectName: "usb"
            text: qsTrId("databasemaintenance.getmeter")
            explanation: qsTrId("databasemaintenance.getmeter.text")
            onClicked: view.importMeterFile()
        }
    }
}
