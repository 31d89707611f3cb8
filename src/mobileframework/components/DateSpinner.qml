import QtQuick
import Halvena.Controls

DateSpinnerBase {
    id: spinner

    content: SpinnerListContainer {
        Repeater {
            model: spinner.columns

            SpinnerList {
                required property SpinnerColumn modelData
                readonly property font selectedFont: Qt.font({family: Theme.fontFamily, pixelSize: Theme.fontTitle, bold: true})

                objectName: modelData.objectName
                implicitWidth: modelData.widthIn(selectedFont) + 2 * Theme.space
                implicitHeight: (Window.height < Theme.dp(400) ? 3 : 5) * rowHeight
                model: modelData.labels
                count: modelData.count
                wrapElements: modelData.wraps
                emphasisedIndex: modelData.emphasisedIndex
                selectedIndex: modelData.selectedIndex
                Accessible.name: modelData.title
                onChange: modelData.spinTo(selectedIndex)
            }
        }
    }
}
