pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Halvena.Controls

NumericPicker {
    id: pad

    // On a phone held sideways the keys stand beside the rest.
    readonly property bool sideways: Window.width > Window.height && Window.height < Theme.dp(480)

    component Key: Button {
        kind: Button.Secondary
        foreground: Theme.text
        opacity: enabled ? 1 : Theme.disabledOpacity
        fill: down ? Theme.accentSoftPressed : Theme.background
        font.pixelSize: Theme.fontHeadline
        font.bold: false
        horizontalPadding: 0
        verticalPadding: 0
        implicitWidth: Theme.touchTarget
        implicitHeight: Theme.barHeight
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    preferredWidth: Theme.dp(sideways ? 560 : 320)

    GridLayout {
        columns: pad.sideways ? 2 : 1
        rowSpacing: Theme.dp(12)
        columnSpacing: Theme.space

        ColumnLayout {
            spacing: Theme.spaceTiny
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Label {
                objectName: "title"
                visible: text !== ""
                text: pad.title
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSecondary
                Layout.fillWidth: true
            }
            FieldBackground {
                focused: true
                implicitHeight: Theme.dp(64)
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    objectName: "txtNumber"
                    anchors { fill: parent; leftMargin: Theme.space; rightMargin: Theme.space }
                    text: pad.display
                    font.pixelSize: Theme.fontDisplay
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Label {
                objectName: "wholeNumbers"
                visible: pad.refusesDot
                text: qsTrId("numericpicker.wholenumbers")
                color: Theme.warning
                font.pixelSize: Theme.fontSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        GridLayout {
            columns: 3
            rowSpacing: Theme.spaceSmall
            columnSpacing: Theme.spaceSmall
            Layout.preferredWidth: 1
            Layout.rowSpan: pad.sideways ? 2 : 1

            Repeater {
                model: 9

                Key {
                    required property int index

                    objectName: "btn" + text
                    text: index + 1
                    enabled: pad.canAddNumber
                    onClicked: pad.addNumber(index + 1)
                }
            }
            Key {
                objectName: "dot"
                text: "."
                font.pixelSize: Theme.fontDisplay
                font.bold: true
                enabled: pad.canAddDot
                Accessible.name: qsTrId("numericpicker.dot")
                onClicked: pad.addDot()
            }
            Key {
                objectName: "btn0"
                text: "0"
                enabled: pad.canAddNumber
                onClicked: pad.addNumber(0)
            }
            Key {
                objectName: "remove"
                picture: "backspace"
                enabled: pad.textLenght > 0
                Accessible.name: qsTrId("numericpicker.remove")
                onClicked: pad.removeChar()
            }
        }

        GridLayout {
            columns: pad.sideways ? 1 : 3
            rowSpacing: Theme.spaceSmall
            columnSpacing: Theme.spaceSmall
            Layout.preferredWidth: 1
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignBottom

            Key {
                objectName: "sign"
                visible: pad.useNegative
                text: "±"
                enabled: pad.canChangeSignal
                implicitHeight: Theme.touchTarget
                Layout.fillWidth: pad.sideways
                Accessible.name: qsTrId("numericpicker.sign")
                onClicked: pad.changeSignal()
            }
            Button {
                objectName: "ok"
                text: qsTrId("ok")
                enabled: pad.canSetNumber
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.dp(100)
                onClicked: pad.setNumber()
            }
            Button {
                objectName: "cancel"
                kind: Button.Secondary
                text: qsTrId("cancel")
                horizontalPadding: Theme.spaceSmall
                Layout.fillWidth: true
                Layout.preferredWidth: Theme.dp(100)
                onClicked: pad.cancelNumber()
            }
        }
    }
}
