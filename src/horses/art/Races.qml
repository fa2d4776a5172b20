import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    // A long track name takes the room up to the race buttons or their caption.
    TrackHeading { x: Theme.margin; y: 72; width: (racesLabel.visible ? racesLabel.x : races.x) - x - Theme.gap }
    Clip {
        id: races
        objectName: "RaceContainer"
        // More races than fit beside their caption take its place.
        readonly property bool crowded: children.length > 22
        x: crowded ? 302 : 446; y: 80
    }
    Caption {
        id: racesLabel
        objectName: "txtLabelRaces"
        x: races.x - width - 10; y: 80; width: Math.min(implicitWidth, 80); height: 44
        align: Text.AlignRight
        visible: races.children.length > 0 && !races.crowded
    }
    Clip { objectName: "TabContainer"; x: Theme.margin; y: 138 }
    Label { objectName: "DescriptionText"; x: 28; y: 184; width: 892; height: 48; size: Theme.small; wrap: true; fit: true; color: Theme.muted }

    Panel {
        objectName: "RaceBlock"
        x: Theme.margin
        y: 234
        width: 900
        height: page.contentBottom - y

        RaceHeading { x: 16; y: 6; width: 868 }
        Rectangle { x: 1; y: 68; width: parent.width - 2; height: 30; color: Theme.well }
        Item {
            x: 8
            y: 68
            height: 30

            Figure { x: 6; width: 38; text: "#"; bold: true; color: Theme.muted }
            Figure { x: 48; width: 36; text: "PP"; bold: true; color: Theme.muted }
            Clip {
                id: titles
                objectName: "Titles"

                // The names of the tick boxes in each row.
                property var boxes: []
                readonly property var words: ({ChBoxWin: "Win", ChBoxPlace: "Place", ChBoxShow: "Show",
                                               Ch1: boxes.length > 1 ? "1st" : "Any order", Ch2: "2nd", Ch3: "3rd", Ch4: "4th"})
                x: 88

                Repeater {
                    model: titles.boxes
                    Figure { x: index * width; width: 208 / Math.max(titles.boxes.length, 1); height: 30; text: titles.words[modelData]; bold: true; color: Theme.gold }
                }
            }
            Caption { objectName: "txtLabelRunner"; x: 304; width: 196; height: 30 }
            Caption { objectName: "txtLabelTrainer"; x: 504; width: 166; height: 30 }
            Caption { objectName: "txtLabelWeight"; x: 672; width: 68; height: 30; align: Text.AlignHCenter }
            Caption { objectName: "txtLabelPrice"; x: 742; width: 64; height: 30; align: Text.AlignHCenter }
            Caption { x: 808; width: 62; height: 30; text: "Odds"; align: Text.AlignHCenter }
        }
        List { objectName: "DataContainer"; x: 8; y: 102; width: 888; height: 338; spacing: 2; step: 48 }

        Rectangle { x: 1; y: 442; width: parent.width - 2; height: 1; color: Theme.line }
        Item {
            y: 450

            Caption { objectName: "BoxLabel"; x: 16; width: 84; height: 52; text: "Combine" }
            CheckBox { objectName: "ChBox"; x: 104; y: 4; width: 100; text: "Box" }
            CheckBox { objectName: "ChBoxKey"; x: 206; y: 4; width: 184; text: "Box with key" }
            Caption { objectName: "txtLabelBetAmount"; x: 384; width: 82; height: 52; align: Text.AlignRight }
            Clip {
                objectName: "Stake"
                x: 472

                // Wide enough for the largest stake that it takes.
                StakeField { id: stake; objectName: "BetValue"; width: 192; height: 52; padding: 6; placeholder: "$" }
                Box { objectName: "InputBG"; anchors.fill: stake; radius: 8; totalFrames: 2; visible: frame === 2; color: "#22ff4050"; borderColor: Theme.lost; borderWidth: 2 }
            }
            Button { objectName: "AddButton"; x: 672; width: 216; kind: "positive"; icon: "plus" }
        }
    }

    Clip { objectName: "TicketHolder"; x: 938; y: 138 }
    Panel {
        objectName: "WarningHorsesBox"
        x: 948
        y: 494
        width: 384
        height: 124
        color: Theme.raised

        Label { objectName: "txtMessage"; x: 16; y: 8; width: 308; height: 108; size: Theme.small; wrap: true; fit: true }
        IconButton { objectName: "CloseBTN"; x: 332; y: 8; kind: "quiet"; icon: "close" }
    }
}
