import QtQuick
import Kavomark

Box {
    objectName: "Sampler"
    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.ground

    Box {
        objectName: "Outer"
        x: 24; y: 24; width: 700; height: 100
        Row {
            x: 24; y: 24; spacing: 24
            Button { objectName: "Gold"; kind: "primary"; text: "Place Bet" }
            Button { objectName: "Plain"; icon: "book"; text: "Rules" }
            Picture { objectName: "Star"; source: "platform/icons/star"; tint: Theme.gold; width: 52; height: 52 }
        }
    }
    Box { objectName: "Cover"; x: 24; y: 24; width: 700; height: 100; solid: true; visible: false }
    Title { x: 24; y: 150; text: "Kavomark 1,111,111" }
    Label { objectName: "Text"; x: 24; y: 200; width: 300; wrap: true; text: "A long text that has to wrap, 1,111,111 and 8,888,888" }
    Clip { objectName: "Reel"; labels: ({ "rest": 1, "blur": 3 }); totalFrames: 5 }
}
