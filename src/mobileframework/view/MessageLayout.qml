import QtQuick
import Halvena.Controls

Message {
    id: popup

    preferredWidth: Theme.dialogWidth

    Notice {
        title: popup.title
        text: popup.text
        alert: true

        Button {
            objectName: "close"
            text: qsTrId("ok")
            onClicked: popup.close()
        }
    }
}
