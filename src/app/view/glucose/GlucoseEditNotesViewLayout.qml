import QtQuick
import Halvena.Controls
import Halvena.App

GlucoseEditNotesView {
    id: view

    TextArea {
        objectName: "notes"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; margins: Theme.space }
        width: Math.min(parent.width - 2 * Theme.space, Theme.contentWidth)
        height: Math.min(parent.height - 2 * Theme.space, Theme.dp(240))
        text: view.notes
        placeholderText: qsTrId("glucoseeditview.notes.hint")
        Accessible.name: qsTrId("glucoseview.list.itemrenderer.notes")
        onTextChanged: view.notes = text
    }
}
