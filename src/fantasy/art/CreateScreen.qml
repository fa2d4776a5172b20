import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    component Access: Choice {
        property alias descriptionName: description.objectName

        x: 6
        width: 488
        height: 72
        round: true

        Label { id: description; x: 156; width: 326; height: 72; size: Theme.small; color: Theme.muted; wrap: true; fit: true }
    }

    Heading { id: heading }
    Field { objectName: "ContestNameText"; x: heading.x + heading.width + 16; y: heading.y; width: page.width - Theme.margin - x }

    Caption { objectName: "SportLabel"; x: Theme.margin; y: page.contentTop; width: 100; height: 76; wrap: true }
    LeagueStrip { x: 126; y: page.contentTop; width: 1216; height: 76; spacing: 6 }

    Caption { objectName: "DateLabel"; x: Theme.margin; y: 224; width: 360; height: 34 }
    Calendar { objectName: "Calendar"; x: Theme.margin; y: 260 }
    Label { objectName: "InstructionsText"; x: Theme.margin; y: 656; width: 360; height: 88; size: Theme.small; color: Theme.muted; wrap: true; fit: true }

    Panel {
        id: schools
        objectName: "HighSchools"
        x: 396
        y: 228
        width: 500
        height: 124

        Caption { objectName: "InstructionsText"; x: 14; y: 8; width: 472; height: 50; wrap: true; bold: false }
        Select { objectName: "SelectState"; autoText: true; x: 14; y: 64; width: 170; height: 48; maxItems: 5 }
        Select { objectName: "SelectLeague"; autoText: true; x: 194; y: 64; width: 292; height: 48; maxItems: 5 }
    }
    Panel {
        x: 396
        y: schools.visible ? 364 : 228
        width: 500
        height: 580 - y

        Caption { objectName: "GamesLabel"; x: 14; y: 6; width: 472; height: 34 }
        Clip {
            objectName: "GamesArea"
            x: 14
            y: 42
            width: 464
            height: parent.height - 50

            Label { objectName: "GamesListText"; width: 464; size: Theme.small; lineHeight: 1.5; wrap: true; verticalAlign: Text.AlignTop }
            Slider { objectName: "GamesTextSlider"; x: 464 }
        }
    }
    Panel {
        x: 396
        y: 592
        width: 500
        height: 152

        Access { y: 4; name: "CheckPublic"; captionName: "PublicLabel"; descriptionName: "PublicDescription" }
        Access { y: 76; name: "CheckPrivate"; captionName: "PrivateLabel"; descriptionName: "PrivateDescription" }
    }

    Panel {
        x: 908
        y: 228
        width: 434
        height: 516

        Caption { objectName: "TypeLabel"; x: 16; y: 6; width: 402; height: 34 }
        Tab { objectName: "TypeHead"; x: 16; y: 42; width: 195 }
        Tab { objectName: "TypeContest"; x: 223; y: 42; width: 195 }

        Caption { objectName: "OptionsLabel"; x: 16; y: 102; width: 402; height: 34 }
        Cell { objectName: "EntryFeeLabel"; x: 16; y: 138; width: 170; height: 48 }
        StakeField { objectName: "FeeText"; x: 198; y: 138; width: 220; height: 48; maxChars: 10 }
        Cell { objectName: "SizeLabel"; x: 16; y: 194; width: 170; height: 48 }
        Select { objectName: "SelectSize"; autoText: true; x: 198; y: 194; width: 220; height: 48; maxItems: 5 }
        Cell { objectName: "MultiLabel"; x: 16; y: 250; width: 170; height: 48 }
        Select { objectName: "SelectMultiple"; autoText: true; x: 198; y: 250; width: 220; height: 48 }
        Cell { objectName: "PrizeLabel"; x: 16; y: 306; width: 170; height: 48 }
        Select { objectName: "SelectPrizes"; autoText: true; x: 198; y: 306; width: 220; height: 48 }

        Box {
            x: 16
            y: 370
            width: 402
            height: 60
            color: Theme.well

            Caption { objectName: "PrizesLabel"; x: 14; width: 160; height: 60 }
            Cell { objectName: "PrizeTotalText"; x: 178; width: 210; align: Text.AlignRight; size: 28; bold: true; color: Theme.gold }
        }
        Button { objectName: "NextBTN"; x: 16; y: 444; width: 402; height: 56; kind: "primary"; textSize: Theme.large }
    }
}
