import QtQuick
import Halvena.App

LongInsulin {
    id: longInsulin

    objectName: "longInsulin"
    body: face.body

    InsulinPanelFace { id: face; panel: longInsulin }
}
