import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// A titled list that scrolls up and down, and builds only the rows in sight. Its delegate is an ItemRenderer.
ListSkin {
    id: list

    property alias model: rows.model
    property alias delegate: rows.delegate
    property alias section: rows.section
    readonly property alias count: rows.count
    readonly property alias listView: rows
    // The row last tapped; -1 again once rows come, go or move.
    property alias selectedIndex: rows.selectedIndex
    // Whether that row stays marked. A menu's does not.
    property alias showsSelection: rows.showsSelection

    empty: rows.count === 0
    rowsHeight: rows.contentHeight
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumWidth: minimumWidth

    ListView {
        id: rows

        property int selectedIndex: -1
        property bool showsSelection: true

        function clearSelection() {
            selectedIndex = -1
        }

        anchors.fill: parent
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        maximumFlickVelocity: Theme.dp(4000)
        flickDeceleration: Theme.dp(1500)
        T.ScrollIndicator.vertical: ScrollIndicator {}
        Accessible.role: Accessible.List
        Accessible.name: list.title
        onModelChanged: clearSelection()

        Connections {
            target: rows.model instanceof QtObject ? rows.model : null
            ignoreUnknownSignals: true

            // A model that goes with its screen is reset when the list has already gone.
            function onModelReset() { rows?.clearSelection() }
            function onLayoutChanged() { rows.clearSelection() }
            function onRowsInserted() { rows.clearSelection() }
            function onRowsMoved() { rows.clearSelection() }
            function onRowsRemoved() { rows.clearSelection() }
        }
    }
}
