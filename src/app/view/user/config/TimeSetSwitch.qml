import Halvena.Controls
import Halvena.App

ToggleSwitch {
    required property Config config

    selectedLabel: config.timesetNames[0]
    unselectedLabel: config.timesetNames[1]
    selected: config.timeset === 0
    onChange: config.changeTimeSet()
}
