import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

GlucoseFilterBase {
    id: filter

    // A low window has no room for captions over the fields, and width to spare beside them.
    readonly property bool flat: width >= Theme.dp(460)

    component Caption: Label {
        color: Theme.textSecondary
        font.pixelSize: Theme.fontCaption
        Accessible.ignored: true
    }

    objectName: "glucoseFilter"
    z: 1
    width: parent.width
    dtStartDate: start
    dtEndDate: end
    Layout.fillWidth: true

    content: Rectangle {
        implicitHeight: row.implicitHeight + 2 * Theme.spaceSmall + (filter.flat ? 0 : Theme.spaceTiny)
        color: Theme.surface

        GridLayout {
            id: row
            x: Math.round((parent.width - width) / 2)
            y: Theme.spaceSmall
            width: Math.min(parent.width - 2 * Theme.space, Theme.contentWidth)
            flow: GridLayout.TopToBottom
            rows: filter.flat ? 1 : 2
            rowSpacing: Theme.spaceTiny
            columnSpacing: Theme.spaceSmall

            Caption { text: qsTrId("glucosefilter.from") }
            DateInput {
                id: start
                objectName: "startDate"
                Accessible.name: qsTrId("glucosefilter.from")
                Layout.fillWidth: true
            }
            Caption {
                text: qsTrId("glucosefilter.to")
                Layout.leftMargin: filter.flat ? Theme.spaceSmall : 0
            }
            DateInput {
                id: end
                objectName: "endDate"
                Accessible.name: qsTrId("glucosefilter.to")
                Layout.fillWidth: true
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.hairline
            color: Theme.divider
        }
        // On the bar's lower edge, so that the fields keep their place.
        BusyIndicator {
            objectName: "querying"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            width: Theme.spaceLarge
            height: width
            visible: filter.querying
            // It comes late, so that a quick query does not make it flash.
            opacity: filter.querying ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 3 * Theme.duration; easing.type: Easing.InExpo } }
        }
    }
}
