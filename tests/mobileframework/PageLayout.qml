import Halvena.Controls

MainView {
    id: view

    title: String(viewData)
    navigationContent: BackButton { onClicked: view.close() }
}
