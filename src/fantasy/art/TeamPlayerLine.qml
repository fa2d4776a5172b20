import QtQuick
import Kavomark
import Kavomark.Widgets

// A slot of a lineup: empty, or with its player's salary or points. Being edited, it is a little taller, so that
// each "-" takes the pointer over 44 units without reaching into the next row.
Clip {
    id: root

    property bool editing: false
    readonly property color emptyColor: ground.frame === 2 ? "white" : Theme.muted

    width: 569
    height: editing ? 44 : 42

    Stripe { id: ground }
    Item {
        height: root.height - 2

        Cell { objectName: "PositionEmptyText"; x: 8; width: 48; align: Text.AlignHCenter; bold: true; color: root.emptyColor }
        Cell { objectName: "AddText"; x: 68; width: 300; italic: true; color: root.emptyColor }
        Cell { objectName: "PositionText"; x: 8; width: 48; align: Text.AlignHCenter; bold: true; color: Theme.info }
        Cell { objectName: "NameText"; x: 68; width: 320; bold: true }
        Cell { objectName: "SalaryText"; x: 392; width: 110; align: Text.AlignRight }
        Cell { objectName: "PointsText"; x: 440; width: 114; align: Text.AlignRight; bold: true; color: Theme.won }
        IconButton { objectName: "DelBtn"; x: 514; y: (parent.height - height) / 2; width: 52; height: 34; radius: 6; hitMargin: 5; kind: "danger"; icon: "minus" }
    }
}
