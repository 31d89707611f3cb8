import QtQuick
import Halvena.Controls

// The look of a List: a card that ends with its last row, under an optional title.
Item {
    id: skin

    default property alias scroller: viewport.data
    property alias title: lblTitle.text
    // Stands in for the rows while there are none.
    property alias emptyText: lblEmpty.text
    property bool empty: false
    property real rowsHeight: 0
    readonly property int minimumWidth: 112

    implicitWidth: minimumWidth
    implicitHeight: Theme.dp(160)
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: background
        width: Math.max(skin.width, skin.minimumWidth)
        height: Math.min(skin.height, viewport.y + (skin.empty ? lblEmpty.height : skin.rowsHeight) + Theme.spaceTiny)
        color: Theme.surface
        radius: Theme.radius
        border.color: Theme.divider
        border.width: Theme.hairline
    }

    Rectangle {
        anchors.bottom: lblTitle.bottom
        visible: lblTitle.visible
        width: background.width
        height: Theme.hairline
        color: Theme.divider
    }

    Label {
        id: lblTitle
        objectName: "lblTitle"
        width: background.width
        visible: text !== ""
        padding: Theme.dp(12)
        leftPadding: Theme.space
        color: Theme.accent
        font.bold: true
        Accessible.role: Accessible.Heading
    }

    Item {
        id: viewport
        x: Theme.spaceTiny
        y: (lblTitle.text ? lblTitle.height : 0) + Theme.spaceTiny
        width: background.width - 2 * x
        height: Math.max(0, skin.height - y - Theme.spaceTiny)
    }

    Label {
        id: lblEmpty
        objectName: "lblEmpty"
        y: viewport.y
        width: background.width
        visible: skin.empty
        padding: Theme.spaceLarge
        text: qsTrId("list.empty")
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
}
