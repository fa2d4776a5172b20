import QtQuick
import Kavomark
import Kavomark.Widgets

// A side that a referee can name as the winner.
SideGround {
    id: root

    width: 270
    height: 140

    Clip { objectName: "Photo" + root.side; x: 12; y: 10; width: 62; height: 62 }
    Label { objectName: "Name" + root.side; x: 86; y: 10; width: 174; height: 62; bold: true; wrap: true; fit: true }
    Button { objectName: "Winner" + root.side + "Button"; x: 12; y: 82; width: 246; height: 48; kind: "positive" }
    Outcome { side: root.side; x: 112; y: 82; width: 46 }
}
