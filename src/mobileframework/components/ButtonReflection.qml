import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// A large button: a caption over a picture that is mirrored beneath. The picture shrinks where room is short.
PictureButton {
    id: button

    property bool useReflection: true
    // Room kept clear on each side of the caption, for a badge on a corner.
    property int captionInset: 0

    contentItem: ColumnLayout {
        spacing: 0

        Item { Layout.fillHeight: true }
        Label {
            text: button.text
            color: button.foreground
            font.pixelSize: Theme.fontTitle
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.leftMargin: button.captionInset
            Layout.rightMargin: button.captionInset
            Layout.bottomMargin: Theme.dp(12)
        }
        Image {
            id: img
            objectName: "img"
            name: button.shownImage
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: implicitHeight
            onLookChanged: reflection.redraw()
            onWidthChanged: reflection.redraw()
            onHeightChanged: reflection.redraw()
        }
        Reflection {
            id: reflection

            function redraw() {
                if (button.useReflection)
                    drawReflection()
            }

            objectName: "reflection"
            target: img
            visible: button.useReflection
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(img.implicitHeight / 4)
            Layout.topMargin: Theme.stroke
            onWidthChanged: redraw()
            onHeightChanged: redraw()
        }
        Item { Layout.fillHeight: true }
    }
}
