import Halvena.App

PrescriptionItemRenderer {
    mainFields: ["insulinname", "dose", "insulintime"]
}
