import QtQuick
import Halvena.Controls

ErrorView {
    id: popup

    preferredWidth: Theme.dialogWidth

    Notice {
        picture: "error"
        title: qsTrId("errorview.title")
        text: popup.text

        Button {
            objectName: "close"
            text: qsTrId("close")
            onClicked: popup.close()
        }
        Button {
            objectName: "report"
            kind: Button.Secondary
            visible: popup.canReport
            text: qsTrId("errorview.report")
            onClicked: popup.sendMail()
        }
    }
}
