import QtQuick
import Kavomark
import Kavomark.Widgets

// The facts of one race, in two lines. `further` facts follow the post time.
Item {
    id: root

    property alias further: more.data

    height: 58
    visible: number.text !== ""

    Title { id: number; objectName: "RaceNumber"; y: 2; width: 110; height: 30; size: 26; color: Theme.gold; fit: true }
    // The name takes what the distance leaves it, and never more than 580.
    Label { objectName: "RaceName"; x: 114; width: Math.min(distance.x - x - 24, 580); height: 30; bold: true; fit: true }
    Row {
        id: distance
        anchors.right: parent.right
        y: 2
        spacing: 8
        Fact { name: "txtLabelDistance"; color: Theme.muted; most: 130 }
        Fact { name: "RaceLength"; bold: true; most: 118 }
    }
    Row {
        y: 30
        spacing: 24
        Row {
            spacing: 8
            Fact { name: "txtLabelTime"; color: Theme.muted }
            Fact { name: "RaceTime"; bold: true }
        }
        Row { id: more; spacing: 8 }
        Fact { name: "RaceSex"; color: Theme.muted }
        Fact { name: "RaceAge"; color: Theme.muted }
    }
}
