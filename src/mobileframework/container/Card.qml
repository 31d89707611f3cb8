import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A white surface that holds its children in a column.
Rectangle {
    id: card

    default property alias content: column.data
    property int padding: Theme.space
    property alias spacing: column.spacing

    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.divider
    border.width: Theme.hairline
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: card.padding }
        spacing: Theme.spaceSmall
    }
}
