import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The body of a screen whose List does the scrolling: a column that has margins and is centred on a tablet.
ColumnLayout {
    anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.space }
    width: Math.min(parent.width - 2 * Theme.space, Theme.contentWidth)
    spacing: Theme.space
}
