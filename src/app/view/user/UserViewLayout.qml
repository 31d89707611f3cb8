import Halvena.Controls
import Halvena.App

UserView {
    id: view

    heading: qsTrId("menu.settings")

    IconMenu {
        menu: view
        delegate: SettingsMenuItemRenderer { menu: view }
    }
}
