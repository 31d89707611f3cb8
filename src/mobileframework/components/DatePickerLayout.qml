import QtQuick
import QtQuick.Layouts
import Halvena.Controls

DatePicker {
    id: picker

    spinner: wheels
    preferredWidth: Theme.dp(344)

    ColumnLayout {
        spacing: Theme.space

        DateSpinner {
            id: wheels
            Layout.fillWidth: true
            onSelectionChanged: picker.currentDateChanged()
        }
        PickerButtons { picker: picker }
    }
}
