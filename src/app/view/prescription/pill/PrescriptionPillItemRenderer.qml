import Halvena.App

PrescriptionItemRenderer {
    mainFields: ["description", "quantity", "medicinetime"]
}
