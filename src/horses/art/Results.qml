import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    titleName: "Results"
    titleWidth: 400
    // The results stand under the track card, or in its place while it is hidden.
    readonly property int resultsTop: trackCard.visible ? 308 : contentTop

    IconButton { objectName: "CalBTN"; x: 878; y: 76; width: 52; height: 52; icon: "calendar" }
    Select { objectName: "TrackSelect"; autoText: true; maxItems: 7; x: 942; y: 76; width: 400 }

    // The track and its races, shown while the day has a track.
    Panel {
        id: trackCard
        objectName: "TrackCard"
        x: Theme.margin
        y: page.contentTop
        width: page.contentWidth
        height: 154

        TrackHeading { x: 20; y: 14; width: 376 }
        RaceHeading {
            x: 420
            y: 16
            width: 878
            further: [
                Fact { name: "txtLabelPurse"; color: Theme.muted },
                Fact { name: "Purse"; bold: true; color: Theme.won }
            ]
        }
        Rectangle { x: 1; y: 86; width: parent.width - 2; height: 1; color: Theme.line }
        Caption { objectName: "txtLabelRaces"; x: 20; y: 98; width: 84; height: 44 }
        Clip { objectName: "RaceContainer"; x: 108; y: 98 }
    }
    // Without the track's card, the results take its place.
    Panel {
        x: Theme.margin
        y: page.resultsTop
        width: 840
        height: page.contentBottom - y

        Title { objectName: "txtResultsSectionLabel"; x: 20; y: 10; width: 800; height: 40; size: Theme.large; color: Theme.gold }
        Item {
            x: 16
            y: 50

            Caption { objectName: "txtLabelHorse"; x: 62; width: 220; height: 32 }
            Caption { objectName: "txtLabelJockey"; x: 290; width: 200; height: 32 }
            Caption { objectName: "txtLabelWin"; x: 490; width: 96; height: 32; align: Text.AlignRight }
            Caption { objectName: "txtLabelPlace"; x: 590; width: 96; height: 32; align: Text.AlignRight }
            Caption { objectName: "txtLabelShow"; x: 690; width: 96; height: 32; align: Text.AlignRight }
            List { objectName: "DataContainer"; y: 34; width: 820; height: 220 }
        }
        Caption { objectName: "txtLabelAlso"; x: 20; y: 314; width: 300; height: 28; visible: also.text !== "" }
        Label { id: also; objectName: "HorseAlso"; x: 20; y: 342; width: 800; height: 84; size: Theme.small; wrap: true; fit: true; verticalAlign: Text.AlignTop }
    }
    Panel {
        x: 878
        y: page.resultsTop
        width: 464
        height: page.contentBottom - y

        Title { objectName: "txtExoticResults"; x: 20; y: 10; width: 424; height: 40; size: Theme.large; color: Theme.gold }
        Item {
            x: 16
            y: 50

            Caption { objectName: "txtLabelType"; x: 12; width: 130; height: 32 }
            Caption { objectName: "txtLabelResults"; x: 146; width: 136; height: 32 }
            Caption { objectName: "txtLabelPayout"; x: 286; width: 130; height: 32; align: Text.AlignRight }
            List { objectName: "EDataContainer"; y: 34; width: 444; height: 336 }
        }
    }
    Clip {
        objectName: "CalendarUI"
        x: 570
        y: 134
        visible: false

        Calendar { id: calendar; objectName: "Calendar" }
        Box { anchors.fill: calendar; radius: 14; color: "transparent"; borderColor: Theme.gold }
    }
}
