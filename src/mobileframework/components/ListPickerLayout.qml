pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

ListPicker {
    id: picker

    preferredWidth: Math.max(500, Theme.dialogWidth)
    preferredHeight: Math.max(500, Theme.dp(440))

    ColumnLayout {
        spacing: Theme.spaceSmall

        TextInput {
            objectName: "search"
            visible: picker.fieldToFilter !== ""
            picture: "search"
            placeholderText: qsTrId("listpicker.search")
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: picker.filterExpression = text
        }

        ListView {
            id: list

            function showSelection() {
                positionViewAtBeginning()
                positionViewAtIndex(picker.selectedIndex, ListView.Contain)
            }

            objectName: "list"
            model: picker.items
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            T.ScrollIndicator.vertical: ScrollIndicator {}
            // The list gets its height when the picker opens, and another when the device is turned. Its
            // rows have theirs only a moment later.
            // The linter of Qt 6.4 takes Qt.callLater for a property that may not be a function.
            onHeightChanged: Qt.callLater(showSelection) // qmllint disable type

            delegate: ListPickerRow {
                width: list.width
                itemRenderer: picker.itemRenderer
                text: picker.labelAt(index)
                highlighted: index === picker.selectedIndex
                onClicked: picker.select(index)
            }

            Label {
                objectName: "empty"
                anchors.centerIn: parent
                width: parent.width
                visible: list.count === 0
                text: picker.searchError || qsTrId("listpicker.empty")
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
            }
        }

        PickerButtons {
            picker: picker
            canConfirm: picker.selectedIndex >= 0
        }
    }
}
