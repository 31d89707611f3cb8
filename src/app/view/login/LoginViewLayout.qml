import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

LoginView {
    id: view

    Scroller {
        anchors.fill: parent
        maximumWidth: Theme.dp(440)

        RowLayout {
            spacing: Theme.space
            Layout.topMargin: Math.max(0, (view.height - Theme.dp(560)) / 4)

            Picture { name: "logo" }
            ColumnLayout {
                spacing: Theme.spaceTiny

                Label {
                    text: "Halvena"
                    font.pixelSize: Theme.fontHeadline
                    font.bold: true
                }
                Label {
                    text: qsTrId("loginview.intro")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSecondary
                    Layout.fillWidth: true
                }
            }
        }

        Card {
            enabled: view.submitActive
            spacing: 0

            Form {
                Layout.bottomMargin: Theme.spaceSmall

                FormItem {
                    label: qsTrId("loginview.username")

                    TextInput {
                        objectName: "txtUsername"
                        text: view.username
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        onTextEdited: view.username = text
                        onAccepted: txtPassword.forceActiveFocus()
                    }
                }
                FormItem {
                    label: qsTrId("loginview.password")

                    TextInput {
                        id: txtPassword
                        objectName: "txtPassword"
                        text: view.password
                        echoMode: view.showPassword ? TextInput.Normal : TextInput.Password
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                        onTextEdited: view.password = text
                        onAccepted: view.submit()
                    }
                }
            }
            CheckBox {
                objectName: "showPassword"
                text: qsTrId("loginview.showpassword")
                checked: view.showPassword
                onToggled: view.showPassword = checked
            }
            CheckBox {
                objectName: "rememberData"
                text: qsTrId("loginview.rememberdata")
                checked: view.rememberData
                onToggled: view.rememberData = checked
            }
            CheckBox {
                objectName: "chipProvided"
                text: qsTrId("loginview.chipprovided")
                checked: view.chipProvided
                onToggled: view.chipProvided = checked
            }
        }

        Button {
            objectName: "login"
            text: qsTrId("loginview.login")
            enabled: view.submitActive
            Layout.fillWidth: true
            onClicked: view.submit()
        }
    }
}
