import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

Bluetooth {
    id: view

    heading: qsTrId("userview.bluetooth")

    Scroller {
        anchors.fill: parent

        Card {
            Form {
                FormItem {
                    label: qsTrId("userview.bluetooth.mode")

                    BluetoothModeSwitch {
                        objectName: "bluetoothmode"
                        settings: view
                    }
                }
                FormItem {
                    label: qsTrId("userview.bluetooth.meter")

                    ListInput {
                        objectName: "glucosemeter"
                        dataProvider: view.pairedDevices
                        text: view.meterName
                        onItemChanged: view.glucosemeter = selectedItem
                        Layout.fillWidth: true
                    }
                }
            }
            Label {
                text: qsTrId("userview.bluetooth.note")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSecondary
                Layout.fillWidth: true
            }
        }
    }
}
