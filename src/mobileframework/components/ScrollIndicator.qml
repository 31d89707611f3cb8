import QtQuick
import QtQuick.Templates as T
import Halvena.Controls

// Stays in sight for as long as there is more to scroll to.
T.ScrollIndicator {
    implicitWidth: Theme.spaceSmall
    padding: Theme.stroke
    verticalPadding: Theme.spaceSmall
    minimumSize: 0.08
    visible: size < 0.999

    contentItem: Rectangle {
        radius: width / 2
        color: Theme.outline
        opacity: 0.6
    }
}
