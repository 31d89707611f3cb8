import QtQuick
import Halvena.Controls

// A row with a picture, a label over a message, and at its right edge a decorator picture over a bold amount.
// Bind `label` and `message`, or let them be taken from `item` by a field's name or a function.
ItemRenderer {
    id: row

    property var item
    property string labelField
    property var labelFunction
    property string messageField
    property var messageFunction
    property string label: textOf(labelField, labelFunction)
    property string message: { messageRevision; return textOf(messageField, messageFunction) }
    // Given a text other than the message, it has the message taken from the item again.
    property string messageData
    property int messageRevision: 0

    // Names of pictures.
    property alias picture: iconDisplay.name
    property string decorator
    property alias decoratorColor: decoratorDisplay.color
    // The picture is fitted into these; its own size unless given.
    property alias decoratorWidth: decoratorDisplay.width
    property alias decoratorHeight: decoratorDisplay.height

    // Kept free at the right edge for an item that the row adds, as a badge.
    property real trailingRoom: 0

    property bool useAmount: false
    property string amountText
    property color amountColor: Theme.text
    property int amountSize: Theme.fontTitle

    readonly property bool showsAmount: useAmount && amountText !== ""
    // The row's own paddings are plain pixels, so its texts bring the air that a dense screen needs.
    readonly property int air: Math.max(0, Theme.dp(10) - topPadding)
    readonly property real contentRight: width - rightPadding

    function textOf(field: string, compute): string {
        return (field ? item?.[field] : compute?.(item)) ?? ""
    }

    implicitHeight: topPadding + bottomPadding + Math.max(
        Theme.barHeight - topPadding - bottomPadding,
        Math.max(texts.height, iconDisplay.height) + 2 * air,
        decoratorDisplay.height + 2 * air + (showsAmount ? amountField.height : 0))
    verticalPadding: 8
    rightPadding: Theme.dp(12) + (useAmount ? 7 : 0)
    Accessible.name: `${label}\n${showsAmount ? amountText : ""}\n${message}`
    onMessageDataChanged: {
        if (messageData !== message)
            ++messageRevision
    }

    Picture {
        id: iconDisplay
        objectName: "icon"
        x: row.leftPadding
        y: Math.round((row.height - height) / 2)
    }

    Column {
        id: texts

        // Up to the decorator or the amount, whichever reaches further, less a clearance.
        readonly property real room: row.contentRight - row.trailingRoom - x - 15
                                     - Math.max(decoratorDisplay.width, row.showsAmount ? amountField.width - 7 : 0)

        x: row.leftPadding + (row.picture ? iconDisplay.width + Theme.dp(12) : 0)
        y: Math.round((row.height - height) / 2)
        spacing: Theme.stroke

        Label {
            objectName: "label"
            width: Math.min(texts.room, row.contentRight - row.trailingRoom - texts.x - 15 - 2 * decoratorDisplay.width)
            visible: text !== ""
            text: row.label.replace(/\r\n?/g, "\n")
            Accessible.ignored: true
        }
        Label {
            objectName: "message"
            width: texts.room
            visible: text !== ""
            text: row.message.replace(/\r\n?/g, "\n")
            color: Theme.textSecondary
            font.pixelSize: Theme.fontSecondary
            Accessible.ignored: true
        }
    }

    Picture {
        id: decoratorDisplay
        objectName: "decorator"
        name: row.decorator || (row.useAmount ? "defaultIconItemRenderer" : "")
        x: row.contentRight - width
        y: row.topPadding + (row.showsAmount ? Math.round((row.availableHeight - height - amountField.height - 1) / 2) - 5
                                             : Math.round((row.availableHeight - height) / 2))
    }

    Label {
        id: amountField
        objectName: "amount"
        x: row.contentRight - width + 7
        y: row.height - row.bottomPadding - height - 1
        visible: row.showsAmount
        bottomPadding: Math.max(0, row.air - Theme.spaceTiny)
        text: row.amountText
        color: row.amountColor
        font.pixelSize: row.amountSize
        font.bold: true
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}
