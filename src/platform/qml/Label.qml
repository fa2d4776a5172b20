import QtQuick
import Kavomark

// A text, centred in its height. Given a width it never overflows: it wraps, shrinks or ends in an ellipsis.
TextField {
    id: root

    property int size: Theme.body
    property alias align: drawn.horizontalAlignment
    property alias verticalAlign: drawn.verticalAlignment
    property alias lineHeight: drawn.lineHeight
    property alias maxLines: drawn.maximumLineCount
    property alias elide: drawn.elide   // where a text too long is cut: the end unless set
    property real spacing: 0
    property bool wrap: false
    property bool capitals: false   // drawn in capitals; the text itself stays as set
    property bool fit: false    // shrink before cutting off: for amounts and button labels
    property var keepTogether: null     // a global RegExp: no line break falls inside what it matches
    property int smallest: 12   // fitting stops here, and the rest ends in an ellipsis
    readonly property alias truncated: drawn.truncated
    readonly property alias lineCount: drawn.lineCount

    family: Theme.font
    color: Theme.text
    implicitWidth: drawn.implicitWidth
    implicitHeight: drawn.implicitHeight

    Text {
        id: drawn
        width: root.width
        height: root.height
        // Markup takes every kind of blank for a space, so there the non-breaking one must be named.
        text: root.keepTogether
              ? root.text.replace(root.keepTogether, match => match.replace(/ /g, root.html ? "&nbsp;" : "\u00a0"))
              : root.text
        textFormat: root.html ? Text.StyledText : Text.PlainText
        color: root.shownGrey ? Theme.tone(root.color, true) : root.color
        font.family: root.embedFonts ? root.family : Qt.application.font.family
        font.pixelSize: root.size
        font.bold: root.bold
        font.italic: root.italic
        font.letterSpacing: root.spacing
        font.capitalization: root.capitals ? Font.AllUppercase : Font.MixedCase
        font.hintingPreference: Font.PreferNoHinting
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.wrap ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
        fontSizeMode: !root.fit ? Text.FixedSize : root.wrap ? Text.Fit : Text.HorizontalFit
        minimumPixelSize: root.smallest
    }
}
