import QtQuick
import Kavomark
import Kavomark.Widgets
import "Columns.js" as Columns

Box {
    property int index

    height: 44
    radius: 8
    color: Theme.raised

    Rectangle { x: 12; y: 11; width: 4; height: 22; radius: 2; color: Theme.gold }
    Title { objectName: "GameName"; x: 26; width: 440; height: 44; size: Theme.large; fit: true }
    Caption { objectName: "Spread"; x: Columns.spread.x; width: Columns.spread.width; height: 44; align: Text.AlignHCenter; color: Theme.text }
    Caption { objectName: "MoneyLine"; x: Columns.money.x; width: Columns.money.width; height: 44; align: Text.AlignHCenter; color: Theme.text }
    Caption { objectName: "TotalPoints"; x: Columns.total.x; width: Columns.total.width; height: 44; align: Text.AlignHCenter; color: Theme.text }
}
