import Halvena.Controls
import Halvena.App

ToggleSwitch {
    required property Config config

    selectedLabel: config.unitNames[0]
    unselectedLabel: config.unitNames[1]
    selected: config.unit === 0
    onChange: config.changeUnit()
}
