import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The content of a message, an error or a question: a title, a text that scrolls when it must, and the buttons
// declared in it.
ColumnLayout {
    id: notice

    default property alias buttons: buttonRow.data
    property alias picture: image.name
    property alias title: title.text
    property alias text: message.text
    // A screen reader says the text at once, as it does for an alert: what has happened, which the patient
    // must hear.
    property bool alert: false

    spacing: Theme.space

    RowLayout {
        visible: notice.title !== ""
        spacing: Theme.dp(12)
        Layout.margins: Theme.spaceSmall
        Layout.bottomMargin: -Theme.spaceSmall

        Picture {
            id: image
            visible: name !== ""
        }
        Label {
            id: title
            objectName: "title"
            font.pixelSize: Theme.fontTitle
            font.bold: true
            Layout.fillWidth: true
        }
    }

    Scroller {
        padding: Theme.spaceSmall
        Layout.fillWidth: true
        Layout.fillHeight: true

        Label {
            id: message
            objectName: "message"
            lineHeight: 1.15
            Accessible.role: notice.alert ? Accessible.AlertMessage : Accessible.StaticText
            Layout.fillWidth: true
        }
    }

    ButtonRow {
        id: buttonRow
        Layout.fillWidth: true
    }
}
