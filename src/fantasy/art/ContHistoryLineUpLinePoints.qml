import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    id: root

    // The user's own entry.
    property bool own: false

    width: 569
    height: 42

    Stripe { borderColor: root.own ? Theme.gold : "transparent" }
    Item {
        height: 40

        Cell { objectName: "RankText"; x: 8; width: 80; align: Text.AlignHCenter; bold: true; color: Theme.gold }
        Cell { objectName: "NameText"; x: 100; width: 330; bold: root.own; fit: false }
        Cell { objectName: "PointsText"; x: 440; width: 114; align: Text.AlignRight; bold: true; color: Theme.won }
    }
}
