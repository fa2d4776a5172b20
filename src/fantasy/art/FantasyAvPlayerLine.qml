import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    property int index: 0

    height: 44

    Stripe {}
    Item {
        height: 42

        Cell { objectName: "PositionText"; x: 4; width: 42; align: Text.AlignHCenter; size: Theme.small; bold: true; color: Theme.info }
        Cell { objectName: "NameText"; x: 50; width: 188; size: Theme.small }
        Cell { objectName: "GameText"; x: 240; width: 116; align: Text.AlignHCenter; size: Theme.small; color: Theme.muted }
        Cell { objectName: "FPPGText"; x: 358; width: 76; align: Text.AlignHCenter; size: Theme.small }
        Cell { objectName: "OPRKText"; x: 436; width: 78; align: Text.AlignHCenter; size: Theme.small }
        Cell { objectName: "SalaryText"; x: 516; width: 84; align: Text.AlignRight; size: Theme.small; bold: true }
        // Drawn 34 high, it takes the pointer over the whole 44 of its row.
        IconButton { objectName: "AcceptButton"; x: 611; y: 4; width: 52; height: 34; radius: 6; hitMargin: 5; kind: "positive"; icon: "plus" }
    }
}
