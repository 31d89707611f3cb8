pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls

ColorListPicker {
    id: picker

    preferredWidth: Theme.dp(320)

    ColumnLayout {
        spacing: Theme.space

        // The whole palette is in sight, even on the smallest window.
        GridLayout {
            objectName: "list"
            columns: 4
            rowSpacing: Theme.spaceTiny
            columnSpacing: Theme.spaceTiny

            Repeater {
                model: picker.swatches

                ColorSwatchItemRenderer { owner: picker }
            }
        }
        PickerButtons {
            picker: picker
            canConfirm: picker.selectedIndex >= 0
        }
    }
}
