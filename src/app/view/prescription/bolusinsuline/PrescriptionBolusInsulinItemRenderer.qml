import Halvena.App

PrescriptionItemRenderer {
    mainFields: ["insulinname", "insulintime"]
}
