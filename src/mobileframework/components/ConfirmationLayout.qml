import QtQuick
import Halvena.Controls

Confirmation {
    id: confirmation

    preferredWidth: Theme.dp(320)

    Notice {
        text: confirmation.text

        Button {
            objectName: "ok"
            picture: "ok"
            text: qsTrId("yes")
            onClicked: confirmation.answer(true)
        }
        Button {
            objectName: "cancel"
            kind: Button.Secondary
            picture: "cancel"
            text: qsTrId("no")
            onClicked: confirmation.answer(false)
        }
    }
}
