import QtQuick
import Halvena.Controls
import Halvena.App

// One reading. Its decorator takes the colour of the reading's glucose band.
IconItemRenderer {
    id: row

    required property var entity
    readonly property string spokenBand: shown.colorName === "" ? "" : `\n${shown.colorName}`

    height: Math.max(implicitHeight, ScreenSize.toSizeFromLowerDensity(60))
    label: shown.label
    message: shown.message
    useAmount: true
    amountText: shown.amountText
    amountSize: width < Theme.dp(400) ? Theme.fontTitle : Theme.fontHeadline
    decoratorColor: shown.color
    // The band is told by its colour's name as well.
    Accessible.name: `${label}\n${amountText}${spokenBand}${message === "" ? "" : "\n" + message}`

    GlucoseRow {
        id: shown
        reading: row.entity
    }
}
