import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// Lays its children out side by side in a window that is wider than tall, and else one under the other.
Item {
    id: group

    default property alias content: grid.data
    // Swaps the two arrangements.
    property bool antiDirection: false
    property bool horizontal: (Window.width > Window.height) !== antiDirection
    property int gap: Theme.space
    property real paddingLeft: 0
    property real paddingRight: 0
    property real paddingTop: 0
    property real paddingBottom: 0
    // Where children that do not fill the group stand: "left", "center" or "right"; "top", "middle" or "bottom".
    property string horizontalAlign: "left"
    property string verticalAlign: "top"
    readonly property int alignment: ({center: Qt.AlignHCenter, right: Qt.AlignRight}[horizontalAlign] ?? Qt.AlignLeft)
                                   | ({middle: Qt.AlignVCenter, bottom: Qt.AlignBottom}[verticalAlign] ?? Qt.AlignTop)

    implicitWidth: grid.implicitWidth + paddingLeft + paddingRight
    implicitHeight: grid.implicitHeight + paddingTop + paddingBottom

    // As large as its children can grow, and aligned as one block in the room that they leave.
    GridLayout {
        id: grid

        readonly property real roomX: group.width - group.paddingLeft - group.paddingRight
        readonly property real roomY: group.height - group.paddingTop - group.paddingBottom

        x: group.paddingLeft + Math.round((roomX - width) * ({center: 0.5, right: 1}[group.horizontalAlign] ?? 0))
        y: group.paddingTop + Math.round((roomY - height) * ({middle: 0.5, bottom: 1}[group.verticalAlign] ?? 0))
        width: Math.min(roomX, Layout.maximumWidth)
        height: Math.min(roomY, Layout.maximumHeight)
        columns: group.horizontal ? -1 : 1
        rowSpacing: group.gap
        columnSpacing: group.gap
        onChildrenChanged: {
            for (const child of Array.from(children))
                child.Layout.alignment = Qt.binding(() => group.alignment)
        }
    }
}
