import QtQuick
import Kavomark
import Kavomark.Widgets

// A track's name over its surface and the day.
Item {
    id: root

    width: 360
    height: 60
    visible: name.text !== ""

    Title { id: name; objectName: "TrackName"; width: root.width; height: 34; size: 30; fit: true }
    Row {
        y: 32
        spacing: 8
        Fact { name: "txtLabelSurface"; color: Theme.muted; most: 100 }
        Fact { name: "TrackType"; bold: true; most: 100 }
        Item { width: 8; height: 1 }
        Fact { name: "TrackDate"; color: Theme.muted; most: 130 }
    }
}
