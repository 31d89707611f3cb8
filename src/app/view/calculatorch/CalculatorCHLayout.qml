import QtQuick
import QtQuick.Layouts
import Halvena.Controls
import Halvena.App

// The totals and the slider are always in sight. Where both lists do not fit, they take turns.
CalculatorCH {
    id: panel

    readonly property bool wide: width >= Theme.dp(640) || (width > height && width >= Theme.dp(440))
    readonly property bool bothLists: height >= Theme.dp(wide ? 400 : 720)
    readonly property int gap: bothLists ? Theme.space : Theme.spaceSmall
    readonly property int columnWidth: wide ? (width - 3 * gap) / 2 : width - 2 * gap
    readonly property bool chosenInstead: !bothLists && chosenButton.checked
    // On a short wide screen the search stands under the slider, so that the list has its whole column.
    readonly property bool searchBeside: wide && !bothLists

    // The soft keyboard would cover the slider.
    onSelectionChanged: {
        if (markedFood)
            txtSearch.focus = false
    }
    onRowSelected: row => lstCH.listView.positionViewAtIndex(row, ListView.Contain)

    CalculatorTotals {
        id: totals
        anchors { top: parent.top; right: parent.right; margins: panel.gap }
        width: panel.columnWidth
        calculator: panel
        large: panel.bothLists
    }

    RowLayout {
        id: searchRow
        x: panel.searchBeside ? totals.x : panel.gap
        y: panel.searchBeside ? quantity.y + quantity.height + panel.gap
                              : panel.gap + (panel.wide ? 0 : totals.y + totals.height)
        width: panel.columnWidth
        spacing: Theme.spaceSmall

        TextInput {
            id: txtSearch
            objectName: "txtSearch"
            placeholderText: qsTrId("leftpanel.search")
            picture: text ? "" : "search"
            rightPadding: Theme.touchTarget
            inputMethodHints: Qt.ImhNoPredictiveText
            onPressed: chosenButton.checked = false
            onTextChanged: {
                chosenButton.checked = false
                panel.search(text)
            }

            IconButton {
                objectName: "clearSearch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                visible: txtSearch.text !== ""
                picture: "calculatorch/clearSearch"
                text: qsTrId("calculatorchview.clearsearch")
                onClicked: txtSearch.clear()
            }
        }
        Button {
            id: chosenButton
            objectName: "showChosen"
            visible: !panel.bothLists
            checkable: true
            kind: checked ? Button.Primary : Button.Secondary
            picture: "calculatorch/chosen"
            text: lstSelectedCH.count
            widthLowRes: 76
            horizontalPadding: Theme.spaceTiny
            Accessible.name: `${qsTrId("calculatorchview.chosen")} ${text}`
        }
    }

    // The delegates below reach the ids around them, which this linter does not follow into a delegate.
    // qmllint disable unqualified
    List {
        id: lstCH
        objectName: "lstCH"
        x: panel.gap
        y: panel.searchBeside ? panel.gap : searchRow.y + searchRow.height + panel.gap
        width: panel.columnWidth
        height: (panel.wide ? panel.height : panel.bothLists ? lstSelectedCH.y : quantity.y) - panel.gap - y
        visible: !panel.chosenInstead
        title: panel.bothLists ? qsTrId("calculatorchview.foods") : ""
        emptyText: panel.calculatorCHManager.filterExpression ? qsTrId("leftpanel.empty")
                                                              : qsTrId("calculatorchview.nofoods")
        model: panel.calculatorCHManager.foods
        delegate: CalculatorCHItemRenderer { calculator: panel }
    }

    List {
        id: lstSelectedCH
        objectName: "lstSelectedCH"
        x: panel.bothLists ? totals.x : lstCH.x
        y: !panel.bothLists ? lstCH.y
         : panel.wide ? quantity.y + quantity.height + panel.gap : Math.round(0.6 * panel.height)
        width: panel.columnWidth
        height: (panel.wide ? panel.height : quantity.y) - panel.gap - y
        visible: panel.bothLists || panel.chosenInstead
        title: height >= Theme.dp(170) ? qsTrId("calculatorchview.chosen") : ""
        emptyText: qsTrId("calculatorchview.nonechosen")
        model: panel.calculatorCHManager.selectedFoods
        delegate: CalculatorCHItemRenderer { calculator: panel }
        // The linter of Qt 6.4 takes Qt.callLater for a property that may not be a function.
        onCountChanged: Qt.callLater(listView.positionViewAtEnd) // qmllint disable type
    }

    CalculatorQuantity {
        id: quantity
        x: totals.x
        y: panel.wide ? totals.y + totals.height + panel.gap : panel.height - height - panel.gap
        width: panel.columnWidth
        calculator: panel
    }
}
