import QtQuick
import Kavomark
import Kavomark.Widgets

Clip {
    property int index: 0

    height: 38

    Stripe {}
    Item {
        height: 36

        Cell { objectName: "PositionText"; x: 4; width: 42; align: Text.AlignHCenter; size: Theme.small; bold: true; color: Theme.info }
        Cell { objectName: "NameText"; x: 50; width: 188; size: Theme.small }
        Cell { objectName: "GameText"; x: 240; width: 116; align: Text.AlignHCenter; size: Theme.small; color: Theme.muted }
        Cell { objectName: "FPPGText"; x: 358; width: 76; align: Text.AlignHCenter; size: Theme.small }
        Cell { objectName: "OPRKText"; x: 436; width: 78; align: Text.AlignHCenter; size: Theme.small }
        Cell { objectName: "SalaryText"; x: 516; width: 84; align: Text.AlignRight; size: Theme.small; bold: true }
        IconButton { objectName: "AcceptButton"; x: 611; y: 2; width: 52; height: 32; radius: 6; hitMargin: 3; kind: "positive"; icon: "plus" }
    }
}
