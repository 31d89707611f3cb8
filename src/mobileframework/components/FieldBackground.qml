import QtQuick
import Halvena.Controls

// The box of a field.
Rectangle {
    property bool focused: false

    color: Theme.surface
    radius: Theme.radiusSmall
    border.color: focused ? Theme.accent : Theme.outline
    border.width: focused ? Theme.stroke : Theme.hairline
}
