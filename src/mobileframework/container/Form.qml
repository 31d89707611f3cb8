import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A column of FormItems, as wide as the layout that holds it. Its negative gap and paddings, in plain pixels,
// eat into the paddings of the items, so it holds nothing else.
Item {
    id: form

    default property alias items: column.data
    readonly property int gap: -10
    readonly property int paddingTop: ScreenSize.haveVeryLowerResolution() ? -10 : -5
    readonly property int paddingBottom: -26
    readonly property int paddingLeft: -10
    readonly property int paddingRight: -35

    implicitWidth: column.implicitWidth + paddingLeft + paddingRight
    implicitHeight: Math.max(0, column.implicitHeight + paddingTop + paddingBottom)
    Layout.fillWidth: true

    ColumnLayout {
        id: column
        x: form.paddingLeft
        y: form.paddingTop
        width: form.width - form.paddingLeft - form.paddingRight
        spacing: form.gap
    }
}
