import QtQuick
import Halvena.Controls
import Halvena.App

// One reading. Its decorator takes the colour of the reading's glucose band.
IconItemRenderer {
    id: row

    required property var entity

    height: Math.max(implicitHeight, ScreenSize.toSizeFromLowerDensity(60))
    label: shown.label
    message: shown.message
    useAmount: true
    amountText: shown.amountText
    amountSize: width < Theme.dp(400) ? Theme.fontTitle : Theme.fontHeadline
    decoratorColor: shown.color
    // The band is told by its colour's name as well.
    Accessible.name: [label, amountText, shown.colorName, message].filter(words => words !== "").join("\n")

    GlucoseRow {
        id: shown
        reading: row.entity
    }
}
