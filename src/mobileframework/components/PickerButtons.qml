import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The foot of a picker.
ButtonRow {
    id: row

    required property Picker picker
    property alias canConfirm: ok.enabled

    Layout.fillWidth: true

    Button {
        id: ok
        objectName: "ok"
        picture: "ok"
        text: qsTrId("ok")
        horizontalPadding: Theme.spaceSmall
        onClicked: row.picker.finish(true)
    }
    Button {
        objectName: "cancel"
        kind: Button.Secondary
        picture: "cancel"
        text: qsTrId("cancel")
        horizontalPadding: Theme.spaceSmall
        onClicked: row.picker.finish(false)
    }
}
