import QtQuick
import Halvena.Controls

// Opens the view menu.
IconButton {
    id: button

    picture: "upArrow"
    text: qsTrId("menu")
    onClicked: Menu.open(ScreenSize.isTablet() ? button : null)
}
