import QtQuick
import Halvena.Controls

NumberInputBase {
    id: input

    title: Accessible.name
    content: KeyPadFieldFace { field: input }
}
