import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    height: 51

    Cell { objectName: "ContestText"; x: 14; width: marks.x - x - 8; bold: true; fit: false }
    Row {
        id: marks
        x: 386 - width
        y: 12
        spacing: 4
        Mark { objectName: "IconM"; letter: "M"; color: Theme.info }
        Mark { objectName: "IconG"; letter: "G"; color: Theme.won }
    }
    Cell { objectName: "FeeText"; x: 390; width: 110; align: Text.AlignHCenter }
    Cell { objectName: "TotalText"; x: 504; width: 130; align: Text.AlignHCenter; bold: true; color: Theme.gold }
    Cell { objectName: "EntriesText"; x: 638; width: 90; align: Text.AlignHCenter }
    Cell { objectName: "StartText"; x: 732; width: 176; align: Text.AlignHCenter; size: Theme.small; color: Theme.muted }
    Button { objectName: "EnterBTN"; x: 916; y: 4; width: 110; height: 43; hitMargin: 4; kind: "positive" }
}
