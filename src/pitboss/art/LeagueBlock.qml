import QtQuick
import Kavomark
import Kavomark.Widgets

// The headings above a league's AgentPositionLines.
Box {
    property int index

    component Part: Caption { y: 32; width: 56; height: 26; align: Text.AlignHCenter }
    component Line: Item {
        property alias name: name.objectName
        property alias gameName: game.objectName

        Caption { id: name; y: 5; width: 248; height: 28; color: Theme.text; align: Text.AlignHCenter }
        Part { id: game; width: 128 }
        Part { x: 132; text: "1H" }
        Part { x: 192; text: "2H" }
    }

    height: 62
    radius: 6
    color: Theme.raised

    Caption { objectName: "DateLabel"; x: 12; width: 130; height: 62; color: Theme.text }
    Caption { objectName: "TeamsLabel"; x: 150; width: 260; height: 62; color: Theme.text }
    Caption { objectName: "PropsLabel"; x: 418; width: 84; height: 62; color: Theme.text; align: Text.AlignHCenter }
    Line { x: 510; name: "SpreadLabel"; gameName: "GameLabel0" }
    Line { x: 770; name: "MoneyLineLabel"; gameName: "GameLabel1" }
    Line { x: 1030; name: "PointsLabel"; gameName: "GameLabel2" }
}
