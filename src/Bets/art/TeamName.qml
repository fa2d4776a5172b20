import QtQuick
import Kavomark
import "Columns.js" as Columns

// A team's name behind a crest, whose colour and letter come from the name.
Label {
    id: root

    property int side
    readonly property real hue: Array.from(text).reduce((sum, letter) => (sum * 31 + letter.charCodeAt(0)) % 359, 0) / 359

    x: 202
    y: Columns.lineY(side)
    width: 266
    height: 44
    bold: true
    fit: true
    smallest: Math.min(size, Theme.small)

    Rectangle {
        x: -42
        y: 6
        width: 32
        height: 32
        radius: 16
        color: root.side === 2 ? Theme.raised : Qt.hsla(root.hue, 0.6, 0.28, 1)
        border { width: 2; color: Qt.lighter(color, 1.7) }

        Label { width: 32; height: 32; align: Text.AlignHCenter; size: Theme.small; bold: true; text: root.side === 2 ? "=" : root.text.charAt(0) }
    }
}
