import QtQuick
import Halvena.Controls

// What a navigator puts around a screen.
Rectangle {
    id: frame

    required property View view

    color: Theme.background

    Slot {
        anchors { fill: parent; topMargin: actionBar.height; bottomMargin: footer.height }
        content: frame.view
    }
    ActionBar {
        id: actionBar
        view: frame.view
        visible: frame.view.actionBarVisible
        width: parent.width
        height: frame.view.actionBarVisible ? implicitHeight : 0
    }
    Slot {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: implicitHeight
        content: frame.view.footer
    }
}
