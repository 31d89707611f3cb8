import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

Halvena {
    id: view

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.spaceLarge
        visible: view.currentState === "loginState"
        spacing: Theme.space

        Picture {
            name: view.splashPicture
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.dp(112)
            Layout.preferredHeight: Theme.dp(112)
        }
        Label {
            text: "Halvena"
            font.pixelSize: Theme.fontHeadline
            font.bold: true
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            objectName: "signingIn"
            text: view.showLogin ? "" : qsTrId("halvena.signingin")
            color: Theme.textSecondary
            Layout.alignment: Qt.AlignHCenter
        }
    }

    Loader {
        anchors.fill: parent
        active: view.currentState === "phoneState"
        // The component reaches the ids around it, which this linter does not follow into a component.
        // qmllint disable unqualified
        sourceComponent: PhoneViewLayout {
            navigator: view.navigator
            isPortrait: view.isPortrait
            patientName: view.patientName
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: view.currentState === "tabletState"
        sourceComponent: TabletViewLayout {}
    }
}
