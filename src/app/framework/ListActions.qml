import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// For the action bar of a list screen: Add, and Edit while a row is selected, without opening the view menu.
RowLayout {
    id: actions

    required property MainView view

    spacing: Theme.spaceTiny

    IconButton {
        objectName: "edit"
        visible: actions.view.editableEntity !== null
        picture: "edit"
        color: Theme.accent
        text: qsTrId("edit")
        onClicked: actions.view.entityEdit()
    }
    Button {
        objectName: "add"
        picture: "add"
        // The heading needs the room on a narrow screen.
        text: actions.view.width >= Theme.dp(actions.view.editableEntity ? 440 : 360) ? qsTrId("add") : ""
        horizontalPadding: Theme.dp(12)
        topInset: Theme.spaceTiny
        bottomInset: Theme.spaceTiny
        Accessible.name: qsTrId("add")
        Layout.preferredWidth: implicitContentWidth + leftPadding + rightPadding
        onClicked: actions.view.entityAdd()
    }
}
