import QtQuick
import Kavomark
import Kavomark.Widgets

SideGround {
    id: root

    readonly property string prefix: side === 0 ? "Your" : "Opp"

    width: 468
    height: 118

    Caption { objectName: root.side === 0 ? "YourLabel" : "OpponentLabel"; x: 18; y: 8; width: 400; height: 36; color: root.accent }
    Button { objectName: root.prefix + "Down"; x: 16; y: 50; width: 60; icon: "minus" }
    Select { id: select; objectName: root.side === 0 ? "mySelect" : "oppSelect"; x: 86; y: 50; width: 296; maxItems: 8 }
    Caption { objectName: root.prefix + "OddsLabel"; anchors { fill: select; leftMargin: 12; rightMargin: 34 } align: Text.AlignHCenter }
    Label { objectName: root.prefix + "OddsTxt"; anchors.fill: select; align: Text.AlignHCenter; size: 26; bold: true }
    Button { objectName: root.prefix + "Up"; x: 392; y: 50; width: 60; icon: "plus" }
}
