import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// Its delegates reach the ids around them.
// qmllint disable unqualified

Language {
    id: view

    heading: qsTrId("userview.language")

    Scroller {
        anchors.fill: parent

        GridLayout {
            columns: view.width < Theme.dp(440) ? 2 : 3
            rowSpacing: Theme.space
            columnSpacing: Theme.space

            Repeater {
                // The linter of Qt 6.4 knows no list of objects as a type.
                model: view.languages // qmllint disable type

                Button3D {
                    required property var modelData

                    objectName: modelData.code
                    image: "flags/" + modelData.code
                    text: modelData.description
                    selected: view.currentCode === modelData.code
                    topPadding: Theme.space
                    Accessible.selected: selected
                    Layout.fillWidth: true
                    Layout.preferredWidth: Theme.contentWidth
                    onClicked: view.changeLanguage(modelData.code)
                }
            }
        }
    }
}
