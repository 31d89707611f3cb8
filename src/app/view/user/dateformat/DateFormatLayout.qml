import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

DateFormat {
    id: view

    heading: qsTrId("userview.dateformat")

    Scroller {
        anchors.fill: parent

        DynamicGroup {
            id: group
            Layout.fillWidth: true
            // Beside a tablet's menu a wide window can leave too little room for two cards in a row.
            horizontal: Window.width > Window.height && width >= 2 * Theme.dp(240)

            Card {
                Layout.preferredWidth: Theme.contentWidth

                Label {
                    text: qsTrId("dateformat.example")
                    color: Theme.textSecondary
                    font.pixelSize: Theme.fontSecondary
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "example"
                    text: view.example
                    font.pixelSize: Theme.fontHeadline
                    font.bold: true
                    Layout.fillWidth: true
                }
                // The separators stand in a row where height is short, and by their names beside the orders.
                Form {
                    FormItem {
                        label: qsTrId("dateformat.separator")
                        visible: !group.horizontal

                        DateCodeGroup {
                            name: "separator"
                            captions: ["7-3", "7/3", "7.3"]
                            code: view.dateseparator
                            onChosen: code => view.dateseparator = code
                        }
                    }
                    FormItem {
                        label: qsTrId("dateformat.separator")
                        visible: group.horizontal

                        DateCodeGroup {
                            name: "separator"
                            columns: 1
                            captions: [qsTrId("dateformat.hyphen"), qsTrId("dateformat.slash"), qsTrId("dateformat.dot")]
                            code: view.dateseparator
                            onChosen: code => view.dateseparator = code
                        }
                    }
                }
            }
            Card {
                Layout.preferredWidth: Theme.contentWidth

                Form {
                    FormItem {
                        label: qsTrId("dateformat.order")

                        DateCodeGroup {
                            name: "order"
                            columns: 1
                            captions: [qsTrId("dateformat.ddmmyyyy"), qsTrId("dateformat.mmddyyyy"),
                                       qsTrId("dateformat.dmyyyy"), qsTrId("dateformat.mdyyyy"),
                                       qsTrId("dateformat.yyyymmdd"), qsTrId("dateformat.yyyymd")]
                            code: view.dateformat
                            onChosen: code => view.dateformat = code
                        }
                    }
                }
            }
        }
    }
}
