import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

Config {
    id: view

    component Title: Label {
        color: Theme.accent
        font.bold: true
        Accessible.role: Accessible.Heading
        Layout.fillWidth: true
    }
    component Note: Label {
        color: Theme.textSecondary
        Layout.fillWidth: true
    }

    heading: qsTrId("userview.config")

    Scroller {
        anchors.fill: parent

        Card {
            Title { text: qsTrId("menu.glucose") }
            Form {
                FormItem {
                    label: qsTrId("config.unit")

                    UnitSwitch {
                        id: unit
                        objectName: "unit"
                        config: view
                    }
                }
                GlucoseFormItem {
                    name: "minobjective"
                    label: qsTrId("config.minobjective")
                    value: view.minobjective
                    useMGDLUnit: unit.selected
                    unitDescription: unit.text
                    onEntered: number => view.minobjective = number
                }
                GlucoseFormItem {
                    name: "maxobjective"
                    label: qsTrId("config.maxobjective")
                    value: view.maxobjective
                    useMGDLUnit: unit.selected
                    unitDescription: unit.text
                    onEntered: number => view.maxobjective = number
                }
            }
            Note {
                text: qsTrId("config.unit.note")
                font.pixelSize: Theme.fontSecondary
            }
        }
        Card {
            Title { text: qsTrId("menu.insulin") }
            Form {
                FormItem {
                    label: qsTrId("config.choinsulinratio")

                    IntegerInput {
                        objectName: "choinsulinratio"
                        maxChars: 3
                        widthLowRes: 104
                        number: view.choinsulinratio
                        spokenUnit: ratioUnit.text
                        onNumberKeyPadChanged: view.choinsulinratio = number
                    }
                    Note { id: ratioUnit; text: qsTrId("config.perunit").arg("g"); Accessible.ignored: true }
                }
                FormItem {
                    label: qsTrId("config.correctionfactor")

                    NumberInput {
                        objectName: "correctionfactor"
                        maxChars: 5
                        widthLowRes: 104
                        number: view.correctionfactor
                        spokenUnit: factorUnit.text
                        onNumberKeyPadChanged: view.correctionfactor = number
                    }
                    Note { id: factorUnit; text: qsTrId("config.perunit").arg(unit.text); Accessible.ignored: true }
                }
            }
        }
        Card {
            Form {
                FormItem {
                    label: qsTrId("config.timeset")

                    TimeSetSwitch {
                        objectName: "timeset"
                        config: view
                    }
                }
                FormItem {
                    label: qsTrId("config.doctoremail")

                    TextInput {
                        objectName: "doctoremail"
                        text: view.doctoremail
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        onTextEdited: view.doctoremail = text
                    }
                }
            }
        }
    }
}
