pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A wheel of values whose middle one is the selected one. It turns by a drag, a fling, or to a tapped value.
Spinner {
    id: spinner

    // An array of values, or the count of the numbers from 0.
    property var model: []
    // The text of a value.
    property var labelFunction: value => String(value)
    // The width in points of 160 dpi; 0 for a share of its container.
    property int widthLowRes: 0
    // A row that stands out while it is not selected: today's.
    property int emphasisedIndex: -1
    readonly property int rowsEachSide: Math.ceil(height / rowHeight / 2)

    function labelAt(index: int): string {
        return index < 0 || index >= count ? "" : labelFunction.call(spinner, typeof model === "number" ? index : model[index])
    }

    count: typeof model === "number" ? model : model.length
    rowHeight: Theme.touchTarget
    wrapElements: count > 4
    implicitWidth: ScreenSize.toSizeFromLowerDensity(widthLowRes || 72)
    implicitHeight: 3 * rowHeight
    clip: true
    Layout.fillWidth: !widthLowRes
    Layout.fillHeight: true
    Accessible.role: Accessible.SpinBox
    Accessible.description: labelAt(selectedIndex)
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)

    Repeater {
        model: 2 * spinner.rowsEachSide + 1

        Label {
            required property int index
            readonly property int distance: index - spinner.rowsEachSide
            readonly property int row: spinner.wrapElements && spinner.count
                                       ? (spinner.selectedIndex + distance + 8 * spinner.count) % spinner.count
                                       : spinner.selectedIndex + distance

            y: Math.round((spinner.height - height) / 2 + distance * height + spinner.offset)
            width: spinner.width
            height: spinner.rowHeight
            text: spinner.labelAt(row)
            color: distance ? Theme.textSecondary : Theme.accent
            font.pixelSize: distance ? Theme.fontBody : Theme.fontTitle
            font.bold: !distance || row === spinner.emphasisedIndex
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}
