import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// A row of the ListPicker: its label, or what the item renderer draws, after a mark that tells whether it is
// the selected one.
T.ItemDelegate {
    id: row

    required property int index
    required property var modelData
    property Component itemRenderer

    objectName: "row"
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.dp(12)
    verticalPadding: Theme.spaceTiny
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text.trim() || qsTrId("listpicker.none")
    Accessible.checked: highlighted

    background: Rectangle {
        radius: Theme.radiusSmall
        color: row.highlighted ? Theme.accentSoft : row.down || row.visualFocus ? Theme.pressed : "transparent"
    }

    contentItem: RowLayout {
        spacing: Theme.dp(12)

        Picture { name: row.highlighted ? "rowSelected" : "rowUnselected" }
        Label {
            visible: !row.itemRenderer
            text: row.Accessible.name
            color: row.text.trim() ? Theme.text : Theme.textSecondary
            font.bold: row.highlighted
            Accessible.ignored: true
            Layout.fillWidth: true
        }
        Loader {
            readonly property var modelData: row.modelData

            visible: row.itemRenderer
            sourceComponent: row.itemRenderer
            Layout.fillWidth: true

            // The renderer may be a row that would take the tap for itself.
            MouseArea {
                anchors.fill: parent
                z: 1
                onClicked: row.clicked()
            }
        }
    }
}
