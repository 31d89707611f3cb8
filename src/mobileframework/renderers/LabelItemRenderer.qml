import QtQuick
import Halvena.Controls

// A row of plain text, as many lines tall as it needs.
ItemRenderer {
    property alias label: labelDisplay.text

    implicitHeight: Math.max(Theme.barHeight, implicitContentHeight + topPadding + bottomPadding)
    verticalPadding: Theme.dp(12)
    Accessible.name: label

    contentItem: Label {
        id: labelDisplay
        objectName: "label"
        lineHeight: 1.1
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
