import QtQuick
import Kavomark.Widgets

TableRow {
    component Right: StateButton {
        width: 130
        height: 83

        Tick { anchors.centerIn: parent; width: 34; height: 34; on: parent.selected; lit: parent.lit; scale: parent.down ? 0.9 : 1 }
    }

    Person {}
    Right { objectName: "chkSports" }
    Right { objectName: "chkCasino" }
    Right { objectName: "chkHorses" }
    Right { objectName: "chkParlays" }
    Right { objectName: "chkTeasers" }
    Right { objectName: "chkFutures" }
    Right { objectName: "chkHS" }
}
