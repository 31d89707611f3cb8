import Halvena.App

// Its delegates reach the ids around them.
// qmllint disable unqualified

AnalysisView {
    id: view

    heading: qsTrId("menu.analysis")

    IconMenu {
        menu: view
        delegate: AnalysisMenuItemRenderer { menu: view }
    }
}
