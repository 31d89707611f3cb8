import QtQuick
import Halvena.Controls
import Halvena.App

// A badge with the number of the care team's questions that await an answer. It hides while there are none.
Rectangle {
    // The name of the topic whose control wears the badge. The prescriptions lead to the questions.
    required property string topic
    readonly property int total: UnansweredAlertManager.totalUnansweredAlerts
    // Said by a screen reader after the name of that control, as the badge is not read apart.
    readonly property string description: visible ? qsTrId("totalunansweredalerts.description").arg(total) : ""

    visible: topic === "prescription" && total > 0
    width: Math.max(height, count.width + Theme.space)
    height: Theme.dp(28)
    radius: height / 2
    color: Theme.accent

    Label {
        id: count
        objectName: "totalUnansweredAlerts"
        anchors.centerIn: parent
        text: UnansweredAlertManager.totalUnansweredAlerts
        color: Theme.textOnAccent
        font.bold: true
        Accessible.ignored: true
    }
}
