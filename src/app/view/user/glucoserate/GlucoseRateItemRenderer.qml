import Halvena.App

// Its decorator takes the band's colour.
BandItemRenderer {
    minCaption: qsTrId("glucoserateview.list.itemrenderer.min")
    maxCaption: qsTrId("glucoserateview.list.itemrenderer.max")
    decorator: "settings/bandColor"
}
