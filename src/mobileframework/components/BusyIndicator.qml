import QtQuick
import Halvena.Controls

// Turns while it is visible.
Picture {
    id: indicator

    name: "executing"
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("waitview.executing")

    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: indicator.visible && ScreenSize.animated
    }
}
