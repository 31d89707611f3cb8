import QtQuick
import Halvena.Controls

ValueFieldFace {
    // 135 pixels at every density, where they hold five digits.
    preferredWidth: Math.max(135, Theme.dp(88))
    font.pixelSize: Theme.fontTitle
    font.bold: true
}
