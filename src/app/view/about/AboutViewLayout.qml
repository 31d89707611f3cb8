pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

AboutView {
    id: view

    component LinkCard: Card {
        id: card

        property alias title: caption.text
        property alias links: rows.model

        signal chosen(string target)

        padding: Theme.spaceSmall
        spacing: 0

        Label {
            id: caption
            font.bold: true
            Layout.fillWidth: true
            Layout.margins: Theme.dp(12)
        }
        Repeater {
            id: rows

            IconItemRenderer {
                required property var modelData

                objectName: modelData.name
                picture: modelData.picture
                label: modelData.text
                Accessible.role: Accessible.Link
                Layout.fillWidth: true
                // The delegate reaches the ids around it, which this linter does not follow into a delegate.
                onClicked: card.chosen(modelData.target) // qmllint disable unqualified
            }
        }
    }

    heading: qsTrId("menu.about")

    Scroller {
        anchors.fill: parent

        Picture {
            name: "logo"
            Layout.alignment: Qt.AlignHCenter
        }
        LinkCard {
            title: qsTrId("aboutview.service")
            links: view.serviceLinks
            onChosen: target => view.open(target)
        }
        LinkCard {
            title: qsTrId("aboutview.maker")
            links: view.makerLinks
            onChosen: target => view.open(target)
        }
    }
}
