import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// A question of the care team, and the switch that answers it. Both are read as the question with the answer
// given, "Have you eaten?: Yes".
ItemRenderer {
    id: row

    required property var entity

    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    verticalPadding: Theme.dp(12)
    down: false
    focusPolicy: Qt.NoFocus
    Accessible.name: response.Accessible.name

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
            id: response
            objectName: "response"
            checked: row.entity?.confirmed ?? true
            rightPadding: 0
            Accessible.name: `${question.text}: ${text}`
            onChange: row.entity.confirmed = checked
        }
    }
}
