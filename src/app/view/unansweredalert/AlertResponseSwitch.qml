import Halvena.Controls

// A switch that is on for yes and off for no.
ToggleSwitch {
    selectedLabel: qsTrId("unansweredalertview.response.yes")
    unselectedLabel: qsTrId("unansweredalertview.response.no")
}
