import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

Step4 {
    id: step4

    component Line: FormItem {
        id: line

        property string name

        Label {
            objectName: line.name
            // The linter does not follow the ids of this file into its inline component.
            text: step4.summary[line.name] ?? "" // qmllint disable unqualified
            font.bold: true
            Accessible.description: text
            Layout.fillWidth: true
        }
    }

    StepFace {
        id: face
        step: step4
        title: qsTrId("mealview.step4.title")

        Scroller {
            objectName: "summary"
            anchors { fill: parent; bottomMargin: buttons.height }
            padding: face.gap
            maximumWidth: width

            DynamicGroup {
                horizontal: face.width > face.height && face.height < Theme.dp(440)
                gap: face.gap
                Layout.fillWidth: true

                Card {
                    color: Theme.accentSoft
                    border.color: Theme.accent
                    padding: Theme.dp(12)
                    Layout.preferredWidth: 1

                    Form {
                        FormItem {
                            label: qsTrId("mealview.step4.totalunits")

                            HTMLLabel {
                                objectName: "totalUnits"
                                // The summary is a map, whose keys the linter cannot know.
                                htmlText: step4.summary.totalUnits // qmllint disable type
                                color: Theme.accent
                                font.pixelSize: face.height < Theme.dp(320) ? Theme.fontHeadline : Theme.fontDisplay
                                Accessible.description: text.replace(/<[^>]*>/g, "")
                            }
                        }
                    }
                }
                Card {
                    padding: Theme.dp(12)
                    Layout.preferredWidth: 2

                    RowLayout {
                        spacing: Theme.spaceSmall

                        Form {
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop

                            Line { name: "carbohydrates"; label: qsTrId("calculatorchview.carbohydrates") }
                            Line { name: "value"; label: qsTrId("mealview.glucose") }
                            Line { name: "meal"; label: qsTrId("mealview.mealkind") }
                        }
                        Form {
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop

                            Line { name: "mealUnits"; label: qsTrId("mealview.step4.mealunits") }
                            Line { name: "correction"; label: qsTrId("mealview.step4.correction") }
                            Line { name: "site"; label: qsTrId("insulinview.injecthere") }
                        }
                    }
                }
            }
        }
        PersistanceButton {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            enabled: !step4.view?.busy
            savePicture: "meal/ok"
            cancelPicture: "meal/cancel"
            onSave: step4.save()
            onCancel: step4.cancel()
        }
    }
}
