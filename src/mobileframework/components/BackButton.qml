import QtQuick
import Halvena.Controls

// For the navigation area of the action bar. The screen decides what clicked() does.
IconButton {
    objectName: "backButton"
    picture: "title_back"
    text: qsTrId("back")
}
