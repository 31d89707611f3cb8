import QtQuick
import Halvena.Controls

// Plain text that wraps: what a patient or the back end wrote is never read as markup.
Text {
    id: label

    property color backgroundColor: "transparent"
    // Lets the label take taps, which it reports as clicked().
    property bool clickable: false

    signal clicked

    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: text

    // Most labels need neither, and lists make many. Qt 6.4's Loader cannot make a bound component.
    // qmllint disable unqualified
    Loader {
        anchors.fill: parent
        z: -1
        active: label.clickable || label.backgroundColor.a > 0
        sourceComponent: Rectangle {
            color: label.backgroundColor
            radius: Theme.radiusSmall

            MouseArea {
                anchors.fill: parent
                enabled: label.clickable
                onClicked: label.clicked()
            }
        }
    }
}
