import Halvena.App

PrescriptionItemRenderer {
    mainFields: ["executiontimebeforemeal", "executiontimeaftermeal"]
}
