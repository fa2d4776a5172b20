import QtQuick
import Kavomark

// The printed pay table, with a marker for each column and each row.
Box {
    id: root

    // The code fills it: for each hand's type, its credits for the bets 1 to 5.
    property var credits: ({})

    width: 1196; height: 432
    radius: 0
    color: "#050d4a"; borderColor: "#ffd94a"; borderWidth: 3

    Repeater {
        model: 5
        Item {
            x: 393 + 160 * index; y: 3
            Box { objectName: "columnMarker" + (index + 1); width: 160; height: 426; radius: 0; color: "#b80f3a" }
            Rectangle { width: 2; height: 426; color: "#ffd94a" }
        }
    }
    Repeater {
        model: [
            { type: "royalFlush", name: "ROYAL FLUSH" },
            { type: "straightFlush", name: "STRAIGHT FLUSH" },
            { type: "fourOfAKind", name: "FOUR OF A KIND" },
            { type: "full", name: "FULL HOUSE" },
            { type: "flush", name: "FLUSH" },
            { type: "straight", name: "STRAIGHT" },
            { type: "threeOfAKind", name: "THREE OF A KIND" },
            { type: "twoPair", name: "TWO PAIR" },
            { type: "pair", name: "JACKS OR BETTER" }
        ]
        Item {
            y: 9 + 46 * index

            Rectangle { x: 3; width: 1190; height: 46; color: "#10ffffff"; visible: index % 2 === 1 }
            Box { objectName: modelData.type + "Marker"; x: 6; width: 1184; height: 46; radius: 0; color: "#0a7a34"; borderColor: "white"; borderWidth: 3; opacity: 0 }
            Title { x: 24; width: 360; height: 46; size: 32; color: "#ffe867"; text: modelData.name }
            Repeater {
                model: root.credits[modelData.type] ?? []
                Label { x: 393 + 160 * index; width: 134; height: 46; size: 32; bold: true; align: Text.AlignRight; color: "#ffe867"; text: modelData }
            }
        }
    }
}
