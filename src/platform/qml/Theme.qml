pragma Singleton
import QtQuick

// Every colour, font and measure that screens share.
QtObject {
    readonly property color ground: "#0a1226"
    readonly property color well: "#0c1630"     // sunk into a panel: fields, list backgrounds
    readonly property color panel: "#172442"
    readonly property color row: "#1d2c4e"
    readonly property color raised: "#2a3c66"   // stands out of a panel: buttons, headings
    readonly property color line: "#34487a"
    readonly property color scrim: "#cc050914"

    readonly property color text: "#f2f5fc"
    readonly property color muted: "#a9b8d8"
    readonly property color ink: "#1c1503"      // text on gold
    readonly property color gold: "#ffc83d"
    readonly property color won: "#56dd92"
    readonly property color lost: "#ff8585"
    readonly property color info: "#7cc4ff"
    readonly property color green: "#177a48"    // green and red as grounds for text
    readonly property color red: "#b3303c"
    readonly property color felt: "#0f6b45"

    readonly property string font: "Kavomark Text"
    readonly property string displayFont: "Kavomark Display"
    readonly property int small: 18
    readonly property int body: 20
    readonly property int large: 24
    readonly property int title: 32

    readonly property int margin: 24
    readonly property int gap: 12
    readonly property int radius: 10
    readonly property int control: 52           // the height of a button, field or select
    readonly property int stageWidth: 1366
    readonly property int stageHeight: 768
    readonly property int headerHeight: 64

    // For a Label's keepTogether: a time as the server writes it ("12:06 AM ET"), and one with its date before it.
    readonly property var timeOfDay: /\d{1,2}:\d\d [AP]M( ET)?/g
    readonly property var dateAndTime: /([A-Z][a-z]{2} \d{1,2} )?\d{1,2}:\d\d [AP]M( ET)?/g

    // The colour, or its grey: tone(Theme.gold, shownGrey).
    function tone(colour: color, grey: bool): color {
        if (!grey)
            return colour
        const luma = 0.212671 * colour.r + 0.71516 * colour.g + 0.072169 * colour.b
        return Qt.rgba(luma, luma, luma, colour.a)
    }
}
