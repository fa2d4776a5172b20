import QtQuick
import Kavomark
import Kavomark.Widgets

// The names of the three lines, above their columns in a SWBetEntry.
Item {
    id: root

    property color color: Theme.muted

    component Name: Caption { height: root.height; color: root.color; align: Text.AlignHCenter }

    Name { objectName: "Spread"; x: 340; width: 348 }
    Name { objectName: "MoneyLine"; x: 700; width: 196 }
    Name { objectName: "TotalPoints"; x: 908; width: 372 }
}
