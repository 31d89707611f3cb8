import QtQuick
import Halvena.Controls

IntegerInputBase {
    id: input

    title: Accessible.name
    content: KeyPadFieldFace { field: input }
}
