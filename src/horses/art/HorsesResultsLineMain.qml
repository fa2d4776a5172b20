import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 52

    SaddleCloth { objectName: "HNumber"; x: 10; y: 8 }
    Label { objectName: "Horse"; x: 62; width: 220; height: row.height; bold: true }
    Label { objectName: "Jockey"; x: 290; width: 200; height: row.height; color: Theme.muted }
    Payout { objectName: "Win"; x: 490 }
    Payout { objectName: "Place"; x: 590 }
    Payout { objectName: "Show"; x: 690 }
}
