import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

GlucoseEditMainView {
    id: view

    readonly property var glucose: reading
    // Where the cards would not fit one under the other, they stand side by side.
    readonly property bool wide: width >= Theme.dp(560) && height < Theme.dp(440)

    // A caption over its controls. Those of one row share its width evenly.
    component Field: ColumnLayout {
        property alias label: caption.text

        spacing: Theme.spaceTiny
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignBottom

        Label {
            id: caption
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSecondary
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }

    component ValueFace: ValueFieldFace {
        padding: Theme.spaceTiny
        placeholderText: "– – –"
        font.pixelSize: Theme.fontDisplay
        font.bold: true
    }

    Scroller {
        anchors.fill: parent
        padding: view.height > Theme.dp(520) ? Theme.space : Theme.spaceSmall
        maximumWidth: view.wide ? Theme.dp(800) : Theme.contentWidth

        GridLayout {
            columns: view.wide ? 2 : 1
            rowSpacing: Theme.spaceSmall
            columnSpacing: Theme.spaceSmall

            Card {
                padding: Theme.dp(12)
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                RowLayout {
                    spacing: Theme.spaceSmall

                    Field {
                        id: value
                        label: `${qsTrId("menu.glucose")} (${view.unit})`

                        IntegerInputBase {
                            id: whole
                            objectName: "value"
                            visible: view.wholeValue
                            number: view.glucose.value
                            maxChars: 3
                            title: value.label
                            content: ValueFace { field: whole }
                            Accessible.name: title
                            Layout.fillWidth: true
                            onNumberKeyPadChanged: view.glucoseChange(number)
                        }
                        NumberInputBase {
                            id: decimal
                            objectName: "value"
                            visible: !view.wholeValue
                            number: view.glucose.value
                            maxChars: 5
                            title: value.label
                            content: ValueFace { field: decimal }
                            Accessible.name: title
                            Layout.fillWidth: true
                            onNumberKeyPadChanged: view.glucoseChange(number)
                        }
                    }
                    Button {
                        objectName: "readMeter"
                        kind: Button.Secondary
                        horizontalPadding: Theme.spaceSmall
                        font.pixelSize: Theme.fontSecondary
                        enabled: !view.readingMeter
                        picture: "glucose/bluetooth"
                        text: qsTrId(view.readingMeter ? "glucoseeditview.readingmeter" : "glucoseeditview.readmeter")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: whole.implicitHeight
                        Layout.alignment: Qt.AlignBottom
                        onClicked: view.loadGlucoseMeterData()
                    }
                }
                RowLayout {
                    spacing: Theme.spaceSmall

                    Field {
                        id: carbohydrates
                        label: qsTrId("glucoseeditview.carbohydrates")

                        NumberInput {
                            objectName: "carbohydrates"
                            number: view.glucose.carbohydrates
                            maxChars: 6
                            Accessible.name: carbohydrates.label
                            Layout.fillWidth: true
                            onNumberKeyPadChanged: view.glucose.carbohydrates = number
                        }
                    }
                    Field {
                        id: insulin
                        label: qsTrId("glucoseeditview.insulineunits")

                        NumberInput {
                            objectName: "insulin"
                            number: view.glucose.insulineunits
                            maxChars: 6
                            Accessible.name: insulin.label
                            Layout.fillWidth: true
                            onNumberKeyPadChanged: view.glucose.insulineunits = number
                        }
                    }
                }
            }

            Card {
                padding: Theme.dp(12)
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop

                // The linter of Qt 6.4 knows neither QDate nor QTime.
                // qmllint disable type
                RowLayout {
                    spacing: Theme.spaceSmall

                    Field {
                        id: day
                        label: qsTrId("glucoseeditview.date")

                        DateInput {
                            objectName: "date"
                            date: view.glucose.dateAS
                            Accessible.name: day.label
                            Layout.fillWidth: true
                            onDateChanged: view.glucose.dateAS = date
                        }
                    }
                    Field {
                        id: hour
                        label: qsTrId("glucoseeditview.time")

                        TimeInput {
                            objectName: "time"
                            time: view.glucose.timeAS
                            use12HTimeSet: view.use12HTimeSet
                            Accessible.name: hour.label
                            Layout.fillWidth: true
                            onTimeChanged: view.timeChange(time)
                        }
                    }
                }
                Field {
                    id: kind
                    label: qsTrId("menu.meal")

                    ListInput {
                        objectName: "meal"
                        dataProvider: view.meals
                        labelField: "description"
                        selectedItem: view.meal
                        text: view.mealName
                        Accessible.name: kind.label
                        onItemChanged: view.meal = selectedItem
                    }
                    CheckBox {
                        objectName: "postprandial"
                        text: qsTrId("glucoseview.list.itemrenderer.postprandial")
                        selected: view.glucose.isPostPrandial
                        onChange: view.glucose.isPostPrandial = selected
                    }
                }
            }
        }
    }
}
