import QtQuick
import Halvena.Controls
import Halvena.App

// The look of a Step: its title over the content declared in it. It fades in when its step is reached.
Item {
    id: face

    required property Step step
    default property alias content: body.data
    property alias title: stepTitle.text
    readonly property int gap: height >= Theme.dp(640) ? Theme.space : Theme.spaceSmall

    anchors.fill: parent
    visible: step.current
    enabled: step.current
    opacity: visible ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.duration } }

    StepTitle {
        id: stepTitle
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: face.gap }
        stepNumber: face.step.stepNumber
        icone: face.step.icone
        onPreviousStep: face.step.previousStep()
        onNextStep: face.step.nextStep()
    }
    Item {
        id: body
        anchors { fill: parent; topMargin: face.gap + stepTitle.height }
    }
}
