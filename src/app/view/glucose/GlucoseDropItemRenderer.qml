import QtQuick
import Halvena.App

// A row of the diary.
GlucoseItemRenderer {
    required property GlucoseView outerDocument

    decorator: "email/dropBlood"
    onClicked: outerDocument.selectedGlucose = entity
}
