import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    property bool won: false

    height: 48

    Cell { objectName: "ContestText"; x: 14; width: 360; bold: true; fit: false; wrap: true; maxLines: 2; lineHeight: 0.92 }
    Cell { objectName: "PlaceText"; x: 380; width: 70; align: Text.AlignHCenter }
    Cell { objectName: "WonText"; x: 454; width: 130; align: Text.AlignHCenter; bold: root.won; color: root.won ? Theme.won : Theme.muted }
    Cell { objectName: "PointsText"; x: 588; width: 90; align: Text.AlignHCenter }
    Cell { objectName: "EndText"; x: 682; width: 190; align: Text.AlignHCenter; color: Theme.muted }
    Cell { objectName: "TotalText"; x: 876; width: 140; align: Text.AlignHCenter; bold: true; color: Theme.gold }
    Button { objectName: "LineUpsBTN"; x: 1030; y: 2; width: 134; height: 44 }
    Button { objectName: "RankBTN"; x: 1172; y: 2; width: 106; height: 44 }
}
