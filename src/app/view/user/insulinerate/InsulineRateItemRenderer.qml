import Halvena.Controls
import Halvena.App

BandItemRenderer {
    minCaption: qsTrId("insulinerateview.list.itemrenderer.min")
    maxCaption: qsTrId("insulinerateview.list.itemrenderer.max")
    useAmount: true
    amountText: entity ? qsTrId("dose.units").arg(entity.units) : ""
    decorator: "insulin/insulineLeft"
    decoratorWidth: Theme.dp(22)
    decoratorHeight: Theme.dp(34)
}
