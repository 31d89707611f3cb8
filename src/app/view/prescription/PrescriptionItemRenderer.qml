import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// One prescription, with a captioned line for each value. It reacts to no tap.
ItemRenderer {
    id: row

    required property var modelData
    readonly property string label: modelData.label
    // The fields that the patient looks for first.
    property var mainFields: []

    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    verticalPadding: Theme.space
    down: false
    focusPolicy: Qt.NoFocus
    Accessible.name: label

    contentItem: Column {
        Repeater {
            model: row.modelData.lines

            // The delegate reaches the ids around it, which this linter does not follow into a delegate.
            // qmllint disable unqualified
            RowLayout {
                id: line

                required property int index
                required property var modelData
                readonly property bool isMain: row.mainFields.includes(modelData.field)
                readonly property bool isNote: modelData.field === "notes"
                // The values of one field stand close together.
                readonly property int gap: index === 0 ? 0 : row.modelData.lines[index - 1].field === modelData.field
                                                             ? Theme.stroke : Theme.spaceSmall

                width: row.availableWidth
                spacing: Theme.dp(12)

                Label {
                    text: line.modelData.caption
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSecondary
                    Accessible.ignored: true
                    Layout.preferredWidth: Math.round(0.42 * row.availableWidth)
                    Layout.topMargin: line.gap
                    Layout.alignment: Qt.AlignBaseline
                }
                Label {
                    text: line.modelData.value
                    font.pixelSize: line.isMain ? Theme.fontTitle : line.isNote ? Theme.fontSecondary : Theme.fontBody
                    font.bold: line.isMain
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    Layout.topMargin: line.gap
                    Layout.alignment: Qt.AlignBaseline
                }
            }
            // qmllint enable unqualified
        }
    }
}
