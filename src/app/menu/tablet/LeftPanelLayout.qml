pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

LeftPanel {
    id: panel

    navigationContent: Item {
        implicitHeight: search.implicitHeight
        Layout.fillWidth: true

        TextInput {
            id: search
            objectName: "menuSearch"
            anchors { fill: parent; leftMargin: Theme.spaceTiny; rightMargin: Theme.spaceTiny }
            placeholderText: qsTrId("leftpanel.search")
            picture: "search"
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: panel.search(text)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    ListView {
        id: lstMenu
        objectName: "lstMenu"
        anchors { fill: parent; margins: Theme.spaceTiny }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.items
        // The delegate reaches the ids around it, which this linter does not follow into a delegate.
        delegate: TabletMenuItemRenderer { outerDocument: panel } // qmllint disable unqualified
    }

    Label {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spaceLarge }
        visible: lstMenu.count === 0
        text: qsTrId("leftpanel.empty")
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
}
