pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

PhoneView {
    id: home

    property string patientName

    ColumnLayout {
        anchors { fill: parent; margins: Theme.space }
        spacing: Theme.space

        Label {
            objectName: "greeting"
            text: home.patientName ? qsTrId("phoneview.greeting").arg(home.patientName) : qsTrId("phoneview.welcome")
            font.pixelSize: home.isPortrait ? Theme.fontHeadline : Theme.fontTitle
            font.bold: true
            maximumLineCount: home.isPortrait ? 2 : 1
            elide: Text.ElideRight
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceTiny
        }

        GridLayout {
            columns: home.isPortrait ? 2 : 4
            columnSpacing: Theme.dp(12)
            rowSpacing: Theme.dp(12)

            Repeater {
                model: home.topics

                ButtonReflection {
                    id: button

                    required property int index
                    required property var modelData

                    objectName: modelData.name
                    text: qsTrId(modelData.titleKey)
                    image: "menu/large/" + modelData.name
                    foreground: modelData.name === "panicButton" ? Theme.sos : Theme.text
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 1
                    captionInset: badge.visible ? badge.width - button.rightPadding : 0
                    Accessible.name: badge.description === "" ? text : `${text}, ${badge.description}`
                    // The delegate reaches the ids around it, which this linter does not follow into a delegate.
                    onClicked: home.open(index) // qmllint disable unqualified

                    TotalUnansweredAlerts {
                        id: badge
                        // On the corner, where it leaves the caption of a small button clear.
                        anchors { top: parent.top; right: parent.right; topMargin: -Theme.dp(10); rightMargin: -Theme.spaceTiny }
                        topic: button.modelData.name
                    }
                }
            }
        }
    }
}
