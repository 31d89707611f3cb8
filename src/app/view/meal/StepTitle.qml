import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// The head of a step of the meal wizard: where the patient is, and the ways back and on.
Rectangle {
    id: title

    property int stepNumber: 0
    readonly property int totalSteps: 4
    property alias icone: icon.name
    property alias text: label.text

    signal previousStep
    signal nextStep

    component Mark: Picture {
        property int number
        property bool lit

        objectName: `step${number}${lit ? "On" : ""}`
        name: `step/step${number}${lit ? "on" : ""}`
    }

    implicitHeight: Theme.barHeight
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.divider
    border.width: Theme.hairline
    Component.onCompleted: {
        if (stepNumber === 0)
            throw new Error("You must set the step number!")
    }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.dp(12); rightMargin: Theme.spaceTiny }
        spacing: Theme.spaceSmall

        Picture { id: icon }
        IconButton {
            objectName: "previousStep"
            enabled: title.stepNumber > 1
            picture: "step/previousStep"
            text: qsTrId("mealview.previous")
            onClicked: title.previousStep()
        }
        ColumnLayout {
            spacing: Theme.stroke

            Label {
                id: label
                objectName: "stepTitle"
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
            }
            Row {
                spacing: Theme.spaceSmall
                Layout.alignment: Qt.AlignHCenter

                Mark { number: 1; lit: title.stepNumber === 1 }
                Mark { number: 2; lit: title.stepNumber === 2 }
                Mark { number: 3; lit: title.stepNumber === 3 }
            }
        }
        IconButton {
            objectName: "nextStep"
            enabled: title.stepNumber < title.totalSteps
            opacity: enabled ? 1 : 0
            picture: "step/nextStep"
            text: qsTrId("mealview.next")
            onClicked: title.nextStep()
        }
    }
}
