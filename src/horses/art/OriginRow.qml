import QtQuick
import Kavomark
import Kavomark.Widgets

// The two illustrated buttons of one origin.
Row {
    id: root

    property int row
    property string origin

    spacing: 14

    Clip {
        objectName: "Horses" + root.row + "Btn"
        width: 960
        height: 192
        radius: 16
        scale: pressed ? 0.99 : 1

        Picture { anchors.fill: parent; source: "horses/scenes/" + root.origin }
        Title { objectName: "Horses" + root.row + "Label"; x: 32; y: 42; width: 220; height: 68; size: 56; fit: true }
        Title { objectName: "txtText"; x: 34; y: 110; width: 200; height: 36; size: 28; color: Theme.gold; fit: true }
    }
    Clip {
        objectName: "Results" + root.row + "Btn"
        width: 344
        height: 192
        radius: 16
        scale: pressed ? 0.98 : 1

        Picture { anchors.fill: parent; source: "horses/scenes/results-" + root.origin }
        Title { objectName: "txtText"; x: 12; y: 146; width: 320; height: 44; size: 22; align: Text.AlignHCenter; fit: true }
    }
}
