import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

TabletView {
    id: tablet

    readonly property bool split: menuWidth > 0
    readonly property bool topicOpen: right.length > 1

    viewLeftPanel: left
    rightNavigator: right

    SplitViewNavigator {
        anchors.fill: parent

        ViewNavigator {
            id: left
            objectName: "leftPane"
            visible: tablet.split || !tablet.topicOpen
            Layout.preferredWidth: tablet.menuWidth
            Layout.fillWidth: !tablet.split
            Layout.fillHeight: true
        }
        ViewNavigator {
            id: right
            objectName: "rightPane"
            visible: tablet.split || tablet.topicOpen
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
