import QtQuick
import Kavomark
import Kavomark.Kit

Box {
    id: root

    property var payouts: []

    width: 898; height: 570
    radius: 26
    color: "#170e38"
    borderColor: "#cfd6e0"
    borderWidth: 6

    Box { x: 14; y: 14; width: 870; height: 542; radius: 16; color: "transparent"; borderColor: "#e9b23c" }
    Title {
        y: 26; width: root.width; height: 52
        align: Text.AlignHCenter
        size: 36
        spacing: 2
        color: Theme.gold
        text: ["PAY TABLE", "PAYLINES", "HOW TO PLAY"][pages.frame - 1]
    }
    Label { x: 790; y: 26; width: 70; height: 52; align: Text.AlignRight; color: Theme.muted; text: pages.frame + " / " + pages.totalFrames }

    Clip {
        id: pages
        objectName: "cnt"
        totalFrames: 3
        y: 90

        Item {
            visible: pages.frame === 1
            Repeater {
                model: [7, 6, 8, 5, 4, 3, 2, 1]
                Box {
                    x: 37 + 208 * (index % 4); y: 170 * Math.floor(index / 4); width: 200; height: 162
                    color: "#2b1f5e"
                    PaySymbol { x: 30; y: 8; width: 140; code: modelData }
                    Label {
                        x: 14; y: 118; height: 36
                        text: modelData === 8 ? "Any 3 mixed" : modelData === 7 ? "3 wilds" : "3 on a line"
                        size: 18
                    }
                    Title { x: 116; y: 118; width: 72; height: 36; align: Text.AlignRight; size: 28; color: Theme.gold; text: "×" + root.payouts[modelData] }
                }
            }
            Label { y: 340; width: root.width; height: 36; align: Text.AlignHCenter; text: "Each winning line pays this many times your bet, in whole chips." }
        }
        Item {
            visible: pages.frame === 2
            Picture { x: 128; source: "classicSlot/lines/chart" }
            Label { y: 340; width: root.width; height: 36; align: Text.AlignHCenter; text: "One bet plays all nine lines, and their wins add up." }
        }
        Item {
            visible: pages.frame === 3
            Repeater {
                model: [
                    { code: 1, text: "Set your bet with − and +, then press SPIN. Press again while the reels run to stop them at once." },
                    { code: 7, text: "The seven is wild. It stands for any one symbol on a line, but not in a mix of bars and bells." },
                    { code: 8, text: "Bars and bells pay in any order. A line that crosses an empty place never pays." },
                    { code: 4, text: "AUTO SPIN keeps spinning until you win. Press SPIN to go on, or STOP AUTO to end it." }
                ]
                Box {
                    x: 37; y: 94 * index; width: 824; height: 86
                    color: "#2b1f5e"
                    PaySymbol { x: 14; y: 5; width: 100; code: modelData.code }
                    Label { x: 130; width: 676; height: 86; size: 22; wrap: true; text: modelData.text }
                }
            }
        }
    }

    MachineButton { objectName: "prevBtn"; x: 37; y: 478; width: 110; height: 62; icon: "left"; color: "#1c62c9" }
    MachineButton { objectName: "backToGameBtn"; x: 309; y: 478; width: 280; height: 62; text: "BACK TO GAME"; color: "#128a34" }
    MachineButton { objectName: "nextBtn"; x: 751; y: 478; width: 110; height: 62; icon: "right"; color: "#1c62c9" }
}
