import QtQuick
import Kavomark
import Kavomark.Widgets

// The ground of one side of a bet, in that side's colour: 0 is the bettor's and 1 the opponents'.
Box {
    id: root

    property int side: 0
    readonly property color accent: side === 0 ? Theme.info : "#ffab70"

    color: Qt.tint(Theme.well, Qt.alpha(accent, 0.09))
    borderColor: Qt.alpha(accent, 0.4)
}
