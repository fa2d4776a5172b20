import QtQuick
import Kavomark

Clip {
    id: root

    // The code fills these: by symbol code the prizes for three to five, and the three bonus ladders.
    property var payouts: []
    property var ladders: []

    objectName: "paytable"
    width: 1366; height: 768
    visible: false

    Sheet {
        x: 438; width: 490
        title: "WILD AND BONUS"

        PayGroup { x: 8; y: 52; width: 474; symbolWidth: 92; codes: [10]; payouts: root.payouts }
        Label { x: 22; y: 52; width: 166; height: 100; wrap: true; size: 18; color: "#3d1e0a"; align: Text.AlignRight; text: "Stands for any symbol but the bonus" }
        Label { x: 304; y: 52; width: 166; height: 100; wrap: true; size: 18; color: "#3d1e0a"; text: "Three or more pay by themselves" }
        Picture { x: 26; y: 228; width: 102; height: 110; source: "devezarazAzive/symbols/symbol11" }
        Label {
            x: 142; y: 224; width: 328; height: 120
            wrap: true; size: 18; color: "#3d1e0a"
            text: "Three or more anywhere open the auction. Find the masterpiece among six paintings: each fake lowers the prize."
        }
        Repeater {
            model: root.ladders
            Label {
                y: 412 - 30 * index; width: 490; height: 30
                bold: true; color: "#3d1e0a"; align: Text.AlignHCenter
                text: (index + 3) + " symbols pay ×" + modelData[0] + " to ×" + modelData[5]
            }
        }
    }
    Sheet {
        objectName: "part1"
        x: 27
        title: "WORKS OF ART"
        PayGroup { y: 56; codes: [9, 8]; payouts: root.payouts }
        PayGroup { y: 254; codes: [7, 6, 5]; payouts: root.payouts }
    }
    Sheet {
        objectName: "part2"
        x: 940
        title: "TOOLS OF THE TRADE"
        PayGroup { y: 62; symbolWidth: 84; codes: [4, 3, 2, 1]; payouts: root.payouts }
        Label {
            x: 24; y: 228; width: 351; height: 212
            wrap: true; color: "#3d1e0a"
            text: "Like symbols win side by side on a played line, starting from the leftmost reel.\n\nPrizes are multiples of the line bet. Each line pays its best win, and all lines add up."
        }
    }
    Sheet {
        objectName: "part3"
        x: 27; y: 543; width: 1312; height: 213
        Picture { x: 22; y: 16; source: "devezarazAzive/lines/chart" }
        Title { x: 1090; y: 36; width: 200; height: 40; size: 26; align: Text.AlignHCenter; color: "#8a1c12"; text: "20 PAYLINES" }
        StudioButton { objectName: "backToGameBtn"; x: 1090; y: 100; width: 200; height: 72; text: "BACK TO GAME"; textSize: 22 }
    }
}
