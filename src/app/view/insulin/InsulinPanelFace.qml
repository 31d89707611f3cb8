import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// The look of an InsulinPanel: the figure over its words, or beside them where the panel is wide.
Rectangle {
    id: face

    required property InsulinPanel panel
    readonly property alias body: figure

    anchors.fill: parent
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.divider
    border.width: Theme.hairline

    DynamicGroup {
        id: group
        anchors { fill: parent; margins: Theme.dp(12) }
        horizontal: face.width > face.height
        gap: face.height > Theme.dp(560) ? Theme.spaceLarge : face.height > Theme.dp(440) ? Theme.dp(12) : Theme.spaceSmall
        horizontalAlign: "center"
        verticalAlign: "middle"

        BodyLayout {
            id: figure
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumWidth: implicitWidth
            Layout.maximumHeight: implicitHeight
        }
        ColumnLayout {
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredWidth: Theme.dp(300)
            Layout.maximumWidth: Theme.dp(340)

            Label {
                text: qsTrId("insulinview.injecthere")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSecondary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            HTMLLabel {
                objectName: "site"
                htmlText: face.panel.siteText
                font.pixelSize: face.height > Theme.dp(560) ? Theme.fontHeadline : Theme.fontTitle
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "changeSite"
                kind: Button.Secondary
                picture: "insulin/rotate"
                text: qsTrId("insulinview.changesite")
                Layout.topMargin: group.gap
                Layout.fillWidth: true
                onClicked: face.panel.changeSite()
            }
        }
    }
}
