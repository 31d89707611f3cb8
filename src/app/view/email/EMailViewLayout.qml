import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

EMailView {
    id: view

    heading: qsTrId("menu.mail")
    busy: sending

    Scroller {
        anchors.fill: parent

        Card {
            Form {
                FormItem {
                    label: qsTrId("emailview.to.label")
                    TextInput {
                        objectName: "to"
                        text: view.to
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        onTextEdited: view.to = text
                    }
                }
                FormItem {
                    label: qsTrId("emailview.subject.label")
                    TextArea {
                        objectName: "subject"
                        paragraph: true
                        text: view.subject
                        onTextChanged: view.subject = text
                    }
                }
                FormItem {
                    label: qsTrId("emailview.body.label")
                    TextArea {
                        objectName: "body"
                        heightLowRes: 144
                        text: view.body
                        onTextChanged: view.body = text
                    }
                }
            }
            Label {
                text: qsTrId("emailview.body.hint")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
                Layout.fillWidth: true
            }
        }
    }

    footer: PersistanceButton {
        saveText: qsTrId("emailview.send")
        savePicture: "email/sendMail"
        saveEnabled: !view.sending
        cancelText: qsTrId("emailview.later")
        cancelPicture: "email/sendMailLater"
        onSave: view.send()
        onCancel: view.close()
    }
}
