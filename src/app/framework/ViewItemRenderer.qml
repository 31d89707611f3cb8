import Halvena.Controls
import Halvena.App

// A row of an IconMenu: the entry's picture, title and explanatory line. A tap opens the entry's screen.
IconItemRenderer {
    required property var modelData
    required property IconMenuView menu

    objectName: modelData.name
    picture: modelData.image
    label: qsTrId(modelData.labelKey)
    message: qsTrId(modelData.textKey)
    onClicked: menu.open(modelData)
}
