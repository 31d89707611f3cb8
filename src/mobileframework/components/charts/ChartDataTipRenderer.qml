pragma ComponentBehavior: Bound
import QtQuick
import Halvena.Controls

// The tip of a chart: markup, black and centred, in a white box that reaches 50 pixels beyond it on each side.
Rectangle {
    id: tip

    property alias text: label.text

    implicitWidth: Math.ceil(label.implicitWidth) + 100
    implicitHeight: label.implicitHeight
    radius: 12.5
    color: "#FFFFFF"

    // Without an outline, only its shadow sets it off from a white screen.
    Repeater {
        model: 5

        Rectangle {
            required property int index
            readonly property int spread: Theme.dp(1.5 * index + 1)

            z: -1
            anchors { fill: parent; margins: -spread; topMargin: -spread / 2 }
            radius: tip.radius + spread
            color: Theme.shadow
        }
    }

    Label {
        id: label
        objectName: "dataTip"
        width: parent.width
        topPadding: Theme.spaceSmall
        bottomPadding: Theme.spaceSmall
        wrapMode: Text.NoWrap
        textFormat: Text.StyledText
        color: "#000000"
        horizontalAlignment: Text.AlignHCenter
        // A screen reader says what the tip reads, without its markup.
        Accessible.name: text.replace(/<br\s*\/?>/gi, "\n").replace(/<[^>]*>/g, "")
                             .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
                             .replace(/&nbsp;/g, " ").replace(/&amp;/g, "&")
    }
}
