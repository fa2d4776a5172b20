import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    height: 51

    // A name of ordinary length takes two lines at full size before it ends in an ellipsis.
    Cell {
        objectName: "ContestText"
        x: 14
        width: marks.x - x - 8
        bold: true
        fit: false
        wrap: true
        maxLines: 2
        lineHeight: 0.92
    }
    Row {
        id: marks
        x: 430 - width
        y: 12
        spacing: 4
        Mark { objectName: "IconM"; letter: "M"; color: Theme.info }
        Mark { objectName: "IconG"; letter: "G"; color: Theme.won }
    }
    Cell { objectName: "FeeText"; x: 434; width: 96; align: Text.AlignHCenter }
    Cell { objectName: "TotalText"; x: 534; width: 120; align: Text.AlignHCenter; bold: true; color: Theme.gold }
    Cell { objectName: "EntriesText"; x: 658; width: 76; align: Text.AlignHCenter }
    Cell { objectName: "StartText"; x: 738; width: 170; align: Text.AlignHCenter; size: Theme.small; color: Theme.muted }
    Button { objectName: "EnterBTN"; x: 916; y: 4; width: 110; height: 43; hitMargin: 4; kind: "positive" }
}
