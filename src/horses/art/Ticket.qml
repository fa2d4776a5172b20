import QtQuick
import Kavomark
import Kavomark.Widgets

Panel {
    id: root

    width: 404
    height: 606

    Item {
        visible: rows.count === 0

        Icon { x: 166; y: 140; name: "ticket"; size: 72; tint: Theme.line }
        Label { objectName: "txtEmpty"; x: 52; y: 216; width: 300; height: 90; wrap: true; fit: true; align: Text.AlignHCenter; color: Theme.muted }
    }
    List { id: rows; objectName: "BetDataContainer"; x: 10; y: 12; width: 390; height: 476; step: 160 }
    Rectangle { x: 1; y: 494; width: root.width - 2; height: 1; color: Theme.line }
    // The total takes what its caption leaves, and shrinks only for the very largest sums.
    Caption { id: totalCaption; objectName: "txtTotalBetsText"; x: 16; y: 498; width: Math.min(implicitWidth, 170); height: 44; size: Theme.body }
    Label { objectName: "TotalBet"; x: totalCaption.x + totalCaption.width + 10; y: 498; width: root.width - 16 - x; height: 44; size: 28; bold: true; fit: true; align: Text.AlignRight; color: Theme.gold }
    Button { objectName: "RemoveBTN"; x: 12; y: 546; width: 164 }
    Button { objectName: "PlaceBTN"; x: 186; y: 546; width: 206; kind: "primary" }

    Panel {
        objectName: "DetailsBox"

        property real pointerY

        x: -width - 6
        y: Math.max(0, Math.min(pointerY - 60, root.height - height))
        width: 280
        height: 72 + combinations.height
        visible: false
        color: Theme.well
        borderColor: Theme.gold

        Title { objectName: "txtLabel"; x: 16; y: 8; width: 204; height: 44; size: Theme.large; color: Theme.gold; fit: true }
        IconButton { objectName: "CloseBTN"; x: 228; y: 8; kind: "quiet"; icon: "close" }
        List { id: combinations; objectName: "DataContainer"; x: 12; y: 60; width: 262; height: Math.min(count * 32, 286); spacing: 2; step: 32 }
    }
}
