import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// A question of the care team, and the switch that answers it.
ItemRenderer {
    id: row

    required property var entity

    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    verticalPadding: Theme.dp(12)
    down: false
    focusPolicy: Qt.NoFocus
    Accessible.name: question.text

    contentItem: RowLayout {
        spacing: Theme.dp(12)

        Label {
            id: question
            objectName: "question"
            text: row.entity ? UnansweredAlertManager.questionOf(row.entity.alertid) : ""
            Accessible.ignored: true
            Layout.fillWidth: true
        }
        AlertResponseSwitch {
            objectName: "response"
            checked: row.entity?.confirmed ?? true
            rightPadding: 0
            Accessible.description: question.text
            onChange: row.entity.confirmed = checked
        }
    }
}
