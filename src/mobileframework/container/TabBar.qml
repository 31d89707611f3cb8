pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// The tabs of a TabbedViewNavigator.
Rectangle {
    id: bar

    required property TabbedViewNavigator tabs

    color: Theme.surface

    Row {
        anchors.fill: parent

        Repeater {
            id: repeater
            model: bar.tabs.navigators

            T.Button {
                id: tab

                required property ViewNavigator modelData
                required property int index
                readonly property bool selected: index === bar.tabs.selectedIndex
                readonly property color foreground: selected ? Theme.accent : Theme.textSecondary

                objectName: "tab" + index
                width: bar.width / repeater.count
                height: bar.height
                text: modelData.label
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                onClicked: bar.tabs.selectedIndex = index

                background: Rectangle {
                    color: tab.selected || tab.down || tab.visualFocus ? Theme.accentSoft : "transparent"

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Theme.dp(3)
                        visible: tab.selected
                        color: Theme.accent
                    }
                }

                RowLayout {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, tab.width - Theme.space)
                    spacing: Theme.spaceSmall

                    Picture {
                        visible: name !== ""
                        name: tab.modelData.icon
                        color: tab.foreground
                    }
                    Label {
                        text: tab.text
                        color: tab.foreground
                        font.pixelSize: Theme.fontSecondary
                        font.bold: true
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                        Accessible.ignored: true
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
