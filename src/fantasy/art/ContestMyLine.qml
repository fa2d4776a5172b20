import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    component Action: Button { x: 1126; y: 2; width: 152; height: 44 }

    height: 48

    Cell { objectName: "ContestText"; x: 14; width: 480; bold: true; fit: false; wrap: true; maxLines: 2; lineHeight: 0.92 }
    Cell { objectName: "PlaceText"; x: 500; width: 90; align: Text.AlignHCenter }
    Cell { objectName: "FeeText"; x: 594; width: 150; align: Text.AlignHCenter }
    Cell { objectName: "TotalText"; x: 748; width: 160; align: Text.AlignHCenter; bold: true; color: Theme.gold }
    Cell { objectName: "StartText"; x: 912; width: 200; align: Text.AlignHCenter; color: Theme.muted }
    Action { objectName: "EnterBTN"; kind: "primary" }
    Action { objectName: "EnterLiveBTN"; kind: "positive" }
    Action { objectName: "ResultsBTN" }
    Clip {
        objectName: "CancelledMC"
        x: 1126
        height: parent.height

        Cell { objectName: "txtText"; width: 152; align: Text.AlignHCenter; bold: true; color: Theme.lost }
    }
}
