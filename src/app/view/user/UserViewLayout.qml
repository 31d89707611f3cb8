import Halvena.App

// Its delegates reach the ids around them.
// qmllint disable unqualified

UserView {
    id: view

    heading: qsTrId("menu.settings")

    IconMenu {
        menu: view
        delegate: SettingsMenuItemRenderer { menu: view }
    }
}
