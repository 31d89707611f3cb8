import Halvena.Controls
import Halvena.App

ToggleSwitch {
    required property Bluetooth settings

    selectedLabel: qsTrId("userview.bluetoothmode.automatic")
    unselectedLabel: qsTrId("userview.bluetoothmode.manual")
    selected: settings.bluetoothmode === 0
    onChange: settings.changeMode()
}
