import Halvena.Controls
import Halvena.App

IconItemRenderer {
    required property var modelData
    required property LeftPanel outerDocument

    objectName: modelData.name
    picture: modelData.image
    label: modelData.title
    onClicked: outerDocument.openMenuOption(modelData)
}
