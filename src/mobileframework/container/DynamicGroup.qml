import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// Lays its children out side by side in a window that is wider than tall, and else one under the other.
Item {
    id: group

    default property alias content: grid.data
    // Swaps the two arrangements.
    property bool antiDirection: false
    readonly property bool horizontal: (Window.width > Window.height) !== antiDirection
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

    // The outer layout aligns the children as one block.
    ColumnLayout {
        anchors {
            fill: parent
            leftMargin: group.paddingLeft
            rightMargin: group.paddingRight
            topMargin: group.paddingTop
            bottomMargin: group.paddingBottom
        }

        GridLayout {
            id: grid
            flow: group.horizontal ? GridLayout.LeftToRight : GridLayout.TopToBottom
            rowSpacing: group.gap
            columnSpacing: group.gap
            Layout.alignment: group.alignment
            onChildrenChanged: {
                for (const child of Array.from(children))
                    child.Layout.alignment = Qt.binding(() => group.alignment)
            }
        }
    }
}
