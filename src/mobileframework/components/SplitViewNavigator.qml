import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// Two ViewNavigators side by side: give the first a Layout.preferredWidth, the second Layout.fillWidth, and both
// Layout.fillHeight.
Rectangle {
    default property alias panes: row.data

    color: Theme.divider

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.hairline
    }
}
