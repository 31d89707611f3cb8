import QtQuick
import Halvena.Controls
import Halvena.App

// The body of an IconMenuView: the list of its entries, over whatever is declared in it.
ContentColumn {
    id: body

    required property IconMenuView menu
    // A ViewItemRenderer.
    property alias delegate: list.delegate

    List {
        id: list
        objectName: "lstItems"
        model: body.menu.items
        showsSelection: false
        // The few rows are all built, so that the card has its height and the keyboard reaches each of them.
        listView.cacheBuffer: Theme.dp(2000)
    }
}
