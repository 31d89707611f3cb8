pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

ViewMenu {
    id: menu

    readonly property int cellWidth: Theme.dp(horizontal ? 104 : 264)

    padding: Theme.spaceSmall
    preferredWidth: (horizontal ? items.length : 1) * cellWidth + 2 * padding

    Scroller {
        padding: 0
        maximumWidth: width

        GridLayout {
            columns: menu.horizontal ? menu.items.length : 1
            columnSpacing: 0
            rowSpacing: 0

            Repeater {
                model: menu.items

                T.Button {
                    id: button

                    required property ViewMenuItem modelData

                    objectName: modelData.objectName
                    text: modelData.label
                    enabled: modelData.enabled
                    opacity: enabled ? 1 : Theme.disabledOpacity
                    implicitHeight: Math.max(Theme.dp(52), implicitContentHeight + topPadding + bottomPadding)
                    horizontalPadding: menu.horizontal ? Theme.spaceTiny : Theme.dp(12)
                    verticalPadding: Theme.spaceSmall
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: menu.cellWidth
                    Accessible.name: text
                    onClicked: menu.choose(modelData)

                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: button.down || button.visualFocus ? Theme.pressed : "transparent"
                    }

                    contentItem: GridLayout {
                        columns: menu.horizontal ? 1 : 2
                        columnSpacing: Theme.space
                        rowSpacing: Theme.spaceTiny

                        Picture {
                            name: button.modelData.icon
                            Layout.alignment: Qt.AlignCenter
                        }
                        Label {
                            text: button.text
                            font.pixelSize: menu.horizontal ? Theme.fontSecondary : Theme.fontBody
                            horizontalAlignment: menu.horizontal ? Text.AlignHCenter : Text.AlignLeft
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            Layout.fillHeight: menu.horizontal
                        }
                    }
                }
            }
        }
    }
}
