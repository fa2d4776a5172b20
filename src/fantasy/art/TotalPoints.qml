import QtQuick
import Kavomark
import Kavomark.Widgets

// The sum under a lineup.
Item {
    width: 569
    height: 56

    Cell { objectName: "PointsLabel"; width: 400; bold: true; color: Theme.muted }
    Cell { objectName: "TotalPointsText"; x: 404; width: 150; align: Text.AlignRight; size: Theme.title; bold: true; color: Theme.won }
}
