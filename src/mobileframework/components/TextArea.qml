import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvena.Controls

// Several lines of plain text, as wide as the layout that holds it. What does not fit scrolls.
T.Control {
    id: area

    // The height in points of 160 dpi; 0 for four lines.
    property int heightLowRes: 0
    // One paragraph, as high as its lines and with no line break of its own: a text field that wraps where a
    // narrow screen cannot hold its text on one line.
    property bool paragraph: false
    property alias text: editor.text
    property alias placeholderText: editor.placeholderText
    property alias readOnly: editor.readOnly

    implicitWidth: Theme.dp(160)
    // The text itself takes taps, and so is at least a touch target high.
    implicitHeight: paragraph ? Math.max(Theme.touchTarget, editor.implicitHeight) + topPadding + bottomPadding
                              : ScreenSize.toSizeFromLowerDensity(heightLowRes || 112)
    padding: Theme.stroke
    opacity: enabled ? 1 : Theme.disabledOpacity
    Layout.fillWidth: true
    Accessible.name: placeholderText

    background: FieldBackground { focused: editor.activeFocus }

    contentItem: Flickable {
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        T.ScrollIndicator.vertical: ScrollIndicator {}

        T.TextArea.flickable: T.TextArea {
            id: editor

            implicitWidth: contentWidth + leftPadding + rightPadding
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.dp(10)
            color: Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.textOnAccent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            Accessible.name: area.Accessible.name
            Keys.onReturnPressed: event => event.accepted = area.paragraph
            Keys.onEnterPressed: event => event.accepted = area.paragraph

            Label {
                width: editor.width
                padding: editor.padding
                visible: !editor.length && !editor.preeditText
                text: editor.placeholderText
                color: Theme.textSecondary
                Accessible.ignored: true
            }
        }
    }
}
