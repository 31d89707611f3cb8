import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// The body of a BandView.
ContentColumn {
    id: body

    required property BandView bands
    // A BandItemRenderer.
    property alias delegate: list.delegate
    // Its %1 stands for the glucose unit.
    required property string title

    List {
        id: list
        objectName: "lstBands"
        title: body.title.arg(body.bands.unitDescription)
        emptyText: qsTrId("bandview.empty")
        model: body.bands.manager.entities
    }
    Label {
        visible: list.count > 0
        text: qsTrId("bandview.hint")
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSecondary
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
