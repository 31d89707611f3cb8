import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A row of a Form: a caption over the controls declared in it, which stand side by side. A screen reader
// names the first of them by the caption, followed by what it shows where it gives that as its description
// ("Correction: 1.2 U"), and does not read the caption apart.
Item {
    id: item

    default property alias controls: row.data
    property alias label: caption.text
    // The control that a screen reader names by the caption.
    readonly property Item named: label !== "" && row.children.length ? row.children[0] : null

    // What the Form takes away; below, also enough to keep the rows apart at every density.
    readonly property int paddingTop: ScreenSize.haveVeryLowerResolution() ? 10 : 5
    readonly property int paddingBottom: Math.max(26, Theme.space + 5)
    readonly property int paddingLeft: 10
    readonly property int paddingRight: 35

    implicitWidth: column.implicitWidth + paddingLeft + paddingRight
    implicitHeight: column.implicitHeight + paddingTop + paddingBottom
    Layout.fillWidth: true

    Binding {
        target: item.named?.Accessible ?? null
        when: item.named !== null
        property: "name"
        value: item.named?.Accessible.description ? `${item.label}: ${item.named.Accessible.description}` : item.label
    }

    ColumnLayout {
        id: column
        x: item.paddingLeft
        y: item.paddingTop
        width: item.width - item.paddingLeft - item.paddingRight
        spacing: Theme.spaceTiny

        Label {
            id: caption
            visible: text !== ""
            color: Theme.textSecondary
            Accessible.ignored: item.named !== null
            font.pixelSize: Theme.fontSecondary
            Layout.fillWidth: true
        }
        RowLayout {
            id: row
            spacing: Theme.spaceSmall
        }
    }
}
