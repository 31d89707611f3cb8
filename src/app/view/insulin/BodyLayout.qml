import QtQuick
import Halvena.Controls
import Halvena.App

Body {
    id: body

    readonly property string variant: tablet ? "_Tablet" : ""
    // Where the room is short, figure and marker shrink as one.
    readonly property real fit: Math.min(1, width / implicitWidth, height / implicitHeight) || 1

    objectName: "body"
    implicitWidth: figure.implicitWidth
    implicitHeight: figure.implicitHeight

    Picture {
        id: figure
        objectName: "figure"
        anchors.centerIn: parent
        name: "insulin/insulineSitesFront" + body.variant
        width: Math.round(implicitWidth * body.fit)
        height: Math.round(implicitHeight * body.fit)

        Picture {
            objectName: (body.marker === Body.LeftMarker ? "imgInsulineLeft" : "imgInsulineRight")
                        + (body.tablet ? "Tablet" : "")
            x: Math.round(body.markerPosition.x * body.fit)
            y: Math.round(body.markerPosition.y * body.fit)
            width: Math.round(implicitWidth * body.fit)
            height: Math.round(implicitHeight * body.fit)
            visible: body.marker !== Body.NoMarker
            opacity: body.markerOpacity
            name: (body.marker === Body.LeftMarker ? "insulin/insulineLeft" : "insulin/insulineRight") + body.variant
        }
    }
}
