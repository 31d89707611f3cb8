import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// The usual body of a screen: its children in a column that has margins, is centred on a tablet, and scrolls
// when it is too tall.
Flickable {
    id: scroller

    default property alias content: column.data
    property int padding: Theme.space
    property int maximumWidth: Theme.contentWidth
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * padding
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollIndicator.vertical: ScrollIndicator {}

    ColumnLayout {
        id: column
        x: Math.round((scroller.width - width) / 2)
        y: scroller.padding
        width: Math.min(scroller.width - 2 * scroller.padding, scroller.maximumWidth)
        spacing: Theme.space
    }
}
