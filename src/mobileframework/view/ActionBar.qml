import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The bar above a screen: navigation content, title, busy indicator, action content and the view menu's button.
Rectangle {
    id: bar

    required property View view
    readonly property bool titled: view.title !== "" || view.heading !== ""

    implicitHeight: Theme.barHeight
    color: Theme.surface

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spaceTiny; rightMargin: Theme.spaceTiny }
        spacing: Theme.spaceTiny

        Slot {
            id: navigation
            content: bar.view.navigationContent
            visible: content !== null
            Layout.fillWidth: !bar.titled && content !== null && content.Layout.fillWidth
        }
        ColumnLayout {
            visible: !navigation.Layout.fillWidth
            spacing: 0
            Layout.leftMargin: navigation.visible ? 0 : Theme.dp(12)

            Label {
                objectName: "viewTitle"
                visible: text !== "" || !heading.visible
                text: bar.view.title
                color: heading.visible ? Theme.textSecondary : Theme.text
                font.pixelSize: heading.visible ? Theme.fontCaption : Theme.fontTitle
                font.bold: !heading.visible
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                id: heading
                objectName: "viewHeading"
                visible: text !== ""
                text: bar.view.heading
                font.pixelSize: Theme.fontTitle
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSecondary
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
            }
        }
        BusyIndicator {
            objectName: "busyIndicator"
            visible: bar.view.busy
            Layout.preferredWidth: Theme.dp(24)
            Layout.preferredHeight: Theme.dp(24)
            Layout.margins: Theme.spaceSmall
        }
        Slot {
            content: bar.view.actionContent
            visible: content !== null
        }
        ButtonMenu {
            objectName: "menuButton"
            picture: "viewMenu"
            visible: bar.view.hasViewMenu
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.hairline
        color: Theme.divider
    }
}
