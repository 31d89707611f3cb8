import QtQuick
import Halvena.Controls

DateInputBase {
    id: input

    content: ValueFieldFace {
        field: input
        preferredWidth: input.preferredWidth
        leftPadding: Theme.spaceTiny
        horizontalAlignment: Text.AlignHCenter
    }
}
