import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    title: "Widget kit"

    Rectangle { anchors.fill: parent; z: -1; color: Theme.ground }
    Row {
        x: 24; y: 140; spacing: 12
        Tab { objectName: "First"; text: "Sports" }
        Tab { objectName: "Second"; text: "Casino" }
        CheckBox { objectName: "Remember"; text: "Remember Me" }
        Field { objectName: "Name"; placeholder: "Name" }
        StakeField { objectName: "Stake"; placeholder: "Amount"; maxChars: 5 }
    }
    Row {
        x: 24; y: 210; spacing: 12
        Clip { objectName: "Home"; width: 160; height: 48 }
        Clip { objectName: "Away"; width: 160; height: 48 }
        Clip { objectName: "Over"; width: 160; height: 48 }
    }
    List { objectName: "List"; x: 24; y: 280; width: 500; height: 300 }
    Clip { objectName: "Clipped"; x: 550; y: 280; width: 300; height: 60; clip: true; Select { objectName: "Choice"; autoText: true; maxItems: 7 } }
    Select { objectName: "Plain"; x: 960; y: 710 }
    Calendar { objectName: "Calendar"; x: 960; y: 280 }
    TextArea { objectName: "Notes"; x: 24; y: 600; placeholder: "Notes" }
    Clip { objectName: "Content"; x: 550; y: 640; Box { width: 200; height: 400 } }
    ArrowSlider { objectName: "Bar"; x: 860; y: 350 }
    SimpleClipButton {
        objectName: "Animated"; x: 1200; y: 140; width: 100; height: 50
        labels: ({ "_off": 1, "_hover": 2, "_off_to_hover": 10, "_goto_hover_off": 16, "_hover_to_off": 20, "_goto_off": 26 })
    }
}
