import Halvena.Controls

// A band's two bounds, each after its caption.
IconItemRenderer {
    required property var entity
    required property string minCaption
    required property string maxCaption

    label: `${minCaption}: ${entity?.min}\r${maxCaption}: ${entity?.max}`
}
