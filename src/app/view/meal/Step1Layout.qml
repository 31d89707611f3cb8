import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

Step1 {
    id: step1

    component Caption: Label {
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSecondary
        Layout.fillWidth: true
    }

    StepFace {
        id: face
        step: step1
        title: qsTrId("mealview.step1.title")

        Scroller {
            anchors.fill: parent
            padding: face.gap
            spacing: face.gap
            maximumWidth: width

            Card {
                objectName: "previousGlucose"
                visible: step1.havePreviousGlucose
                padding: Theme.spaceTiny
                color: Theme.accentSoft

                RowLayout {
                    Label {
                        text: qsTrId("mealview.step1.previous")
                        font.pixelSize: Theme.fontSecondary
                        leftPadding: Theme.spaceSmall
                        Layout.fillWidth: true
                    }
                    Button {
                        objectName: "discard"
                        kind: Button.Plain
                        text: qsTrId("mealview.step1.discard")
                        horizontalPadding: Theme.spaceSmall
                        onClicked: step1.discard()
                    }
                }
            }

            Card {
                visible: step1.notice !== ""
                padding: Theme.spaceSmall
                color: Theme.accentSoft

                Label {
                    objectName: "notice"
                    text: step1.notice
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.fontSecondary
                    Layout.fillWidth: true
                }
            }

            // The meal kind comes first, since a typed value goes on to the next step.
            DynamicGroup {
                horizontal: face.width > face.height
                gap: face.gap
                Layout.fillWidth: true

                Card {
                    padding: face.gap
                    spacing: 0
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true

                    Caption { text: qsTrId("mealview.mealkind"); leftPadding: Theme.spaceTiny }
                    SpinnerListContainer {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.dp(face.height >= Theme.dp(580) ? 240
                                                       : face.height >= Theme.dp(480) ? 144 : 120)

                        SpinnerList {
                            objectName: "mealKind"
                            model: step1.mealNames
                            selectedIndex: step1.mealid
                            Accessible.name: qsTrId("mealview.mealkind")
                            onChange: step1.mealid = selectedIndex
                        }
                    }
                }
                Card {
                    padding: face.gap
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true

                    Caption { text: qsTrId("mealview.glucose"); leftPadding: Theme.spaceTiny }
                    RowLayout {
                        spacing: Theme.dp(12)

                        IntegerInput {
                            objectName: "value"
                            visible: step1.wholeNumber
                            number: step1.value
                            placeholderText: qsTrId("mealview.step1.enter")
                            maxChars: 3
                            Accessible.name: `${qsTrId("mealview.glucose")} (${step1.unit})`
                            Layout.fillWidth: true
                            onNumberKeyPadChanged: step1.enterValue(number)
                        }
                        NumberInput {
                            objectName: "value"
                            visible: !step1.wholeNumber
                            number: step1.value
                            placeholderText: qsTrId("mealview.step1.enter")
                            maxChars: 5
                            Accessible.name: `${qsTrId("mealview.glucose")} (${step1.unit})`
                            Layout.fillWidth: true
                            onNumberKeyPadChanged: step1.enterValue(number)
                        }
                        Label { text: step1.unit; rightPadding: Theme.spaceTiny }
                    }
                    Button {
                        objectName: "readMeter"
                        kind: Button.Secondary
                        enabled: !step1.readingMeter
                        picture: "meal/bluetooth"
                        text: step1.readingMeter ? qsTrId("waitview.executing") : qsTrId("mealview.step1.readmeter")
                        Layout.fillWidth: true
                        onClicked: step1.loadGlucoseMeterData()
                    }
                }
            }
        }
    }
}
