import QtQuick
import QtQuick.Layouts
import Halvena.Controls

TimePicker {
    id: picker

    spinner: wheels
    preferredWidth: Theme.dp(320)

    ColumnLayout {
        spacing: Theme.space

        DateSpinner {
            id: wheels
            displayMode: DateSpinner.TimeMode
            use12HTimeSet: picker.use12HTimeSet
            Layout.fillWidth: true
            onSelectionChanged: picker.currentTimeChanged()
        }
        PickerButtons { picker: picker }
    }
}
