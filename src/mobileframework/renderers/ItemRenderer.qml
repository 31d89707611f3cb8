import QtQuick
import QtQuick.Templates as T
import Halvena.Controls

// The base of a List's rows. A tap makes the row the list's selection, and then raises clicked().
// A delegate declares the roles that it reads: `required property var entity`, or `modelData`.
T.AbstractButton {
    id: row

    required property int index
    readonly property var rows: ListView.view
    property bool selected: rows?.showsSelection === true && rows.selectedIndex === index

    objectName: "row"
    width: rows?.width ?? implicitWidth
    horizontalPadding: Theme.dp(12)
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.ListItem
    Accessible.selected: selected
    onReleased: {
        if (rows?.selectedIndex !== undefined)
            rows.selectedIndex = index
    }

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.down || row.visualFocus ? Theme.accentSoftPressed : row.selected ? Theme.accentSoft : "transparent"

        Rectangle {
            // As wide as the row's usual padding leaves it, whatever the row keeps at its right for itself.
            x: row.leftPadding
            width: row.width - row.leftPadding - row.horizontalPadding
            height: Theme.hairline
            visible: row.index > 0 && !row.selected && !row.down
            color: Theme.divider
        }
    }
}
