import QtQuick
import QtQuick.Layouts
import Halvena.Controls

// Shows markup. Whatever goes into it from the patient, the database or the back end must be escaped first.
Label {
    // Null is ignored: `text` keeps what was shown.
    property var htmlText

    textFormat: Text.RichText
    Layout.fillWidth: true
    Accessible.name: text.replace(/<[^>]*>/g, " ")
    onHtmlTextChanged: text = htmlText ?? text
}
