import QtQuick
import Halvena.App

RapidInsulin {
    id: rapidInsulin

    objectName: "rapidInsulin"
    body: face.body

    InsulinPanelFace { id: face; panel: rapidInsulin }
}
