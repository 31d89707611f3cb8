import QtQuick
import Halvena.Controls

TimeInputBase {
    id: input

    content: ValueFieldFace {
        field: input
        preferredWidth: input.preferredWidth
        leftPadding: Theme.spaceTiny
        horizontalAlignment: Text.AlignHCenter
    }
}
