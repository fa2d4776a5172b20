import QtQuick
import Kavomark
import Kavomark.Widgets

// A side that a side bet can be placed on.
SideGround {
    id: root

    readonly property string prefix: side === 0 ? "Your" : "Opp"

    width: 480
    height: 232

    Clip { objectName: "Photo" + root.side; x: 18; y: 18; width: 75; height: 75 }
    Label { objectName: "Team" + root.side + "List"; x: 108; y: 18; width: 356; height: 136; size: 22; verticalAlign: Text.AlignTop; fit: true }
    Caption { objectName: root.prefix + "OddsLabel"; x: 18; y: 164; width: 76; height: Theme.control }
    Label { objectName: root.prefix + "OddsTxt"; x: 108; y: 164; width: 110; height: Theme.control; size: 30; bold: true; fit: true; color: root.accent }
    Button { objectName: "Bet" + root.side + "Button"; x: 264; y: 164; width: 200; kind: "primary" }
}
