import QtQuick
import Kavomark
import Kavomark.Widgets

// A game: the home team above the away team, each line as it stands beside the fields that override it.
ListRow {
    component Current: Label { height: 44; fit: true; align: Text.AlignRight }
    component Side: Item {
        id: side

        property string name
        property string total
        property string totalPrice

        Label { objectName: side.name + "Team"; x: 12; width: 320; height: 44; bold: true; fit: true }
        Current { objectName: "PS" + side.name; x: 340; width: 124 }
        EntryField { x: 474; name: side.name + "Spread"; placeholder: "Points" }
        EntryField { x: 584; name: side.name + "Price"; placeholder: "Price" }
        Current { objectName: "ML" + side.name; x: 700; width: 82 }
        EntryField { x: 792; name: side.name + "Money"; placeholder: "Price" }
        Current { objectName: "OU" + side.name; x: 908; width: 148 }
        EntryField { x: 1066; name: side.total; placeholder: "Points" }
        EntryField { x: 1176; name: side.totalPrice; placeholder: "Price" }
    }

    height: 134

    Label { objectName: "DateTime"; x: 12; y: 4; width: 320; height: 28; size: Theme.small; color: Theme.muted; fit: true }
    EntryColumns { y: 4; height: 28 }
    Side { y: 34; name: "Home"; total: "OUTotal"; totalPrice: "OUOver" }
    Side { y: 82; name: "Away"; total: "OUTotalCopy"; totalPrice: "OUUnder" }
}
