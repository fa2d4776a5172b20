import QtQuick
import Kavomark
import Kavomark.Widgets

// The screens of the sports section. Every root clip of the section or of a subclass holds one.
Clip {
    // Further children of the bet-kind menu, such as a KindTile in the place of a hidden one.
    property alias menuExtras: extras.data

    objectName: "AllSports"

    Page {
        objectName: "BetSelection"
        titleName: "TitleText"
        titleWidth: contentWidth

        KindTile { objectName: "StraightWagerBtn"; slot: 0; emblem: "Straight" }
        KindTile { objectName: "ParlayBtn"; slot: 1; emblem: "Parlay" }
        KindTile { objectName: "TeaserBtn"; slot: 2; emblem: "Teaser" }
        KindTile { objectName: "HorsesBtn"; slot: 3; emblem: "Horses" }
        KindTile { objectName: "ReversesBtn"; slot: 4; emblem: "Reverses" }
        KindTile { objectName: "FuturesBtn"; slot: 5; emblem: "Futures" }
        Item { id: extras }
    }
    SubmitPage {
        objectName: "SportsSelection"

        SportTile { objectName: "SportsFBallBtn"; slot: 0; emblem: "Football"; text: "FOOTBALL" }
        SportTile { objectName: "SportsBBallBtn"; slot: 1; emblem: "Basketball"; text: "BASKETBALL" }
        SportTile { objectName: "SportsMLBBtn"; slot: 2; emblem: "Baseball"; text: "BASEBALL" }
        SportTile { objectName: "SportsHockeyBtn"; slot: 3; emblem: "Hockey"; text: "HOCKEY" }
        SportTile { objectName: "SportsSoccerBtn"; slot: 4; emblem: "Soccer"; text: "SOCCER" }
        SportTile { objectName: "SportsOtherBtn"; slot: 5; emblem: "Other"; text: "OTHER" }
        SportTile { objectName: "SportsHighSchoolBtn"; slot: 6; emblem: "HighSchool" }
        SportTile { objectName: "SportsHighSchoolParlBtn"; slot: 6; emblem: "HighSchool" }
        SportTile { objectName: "AmateurBBallBtn"; slot: 7; emblem: "Amateur" }
        SportTile { objectName: "AmateurBBallParlBtn"; slot: 7; emblem: "Amateur" }
    }
    SubmitPage {
        objectName: "LeagueListScreen"

        List { objectName: "Leagues"; x: 129; y: 140; width: 1130; height: 542; spacing: 12; step: 170 }
    }
    Page {
        objectName: "TeaserTypeListScreen"
        titleName: "TitleText"

        List { objectName: "Types"; x: 129; y: 140; width: 1130; height: 604; spacing: 12; step: 170 }
    }
    Page {
        objectName: "LeagueListScreenSoccer"
        titleName: "txtLeaguesList"

        Tile {
            objectName: "Illustration"
            x: Theme.margin
            y: 140
            width: 540
            height: 542
            emblem: "Soccer"
            picture { x: 18; y: 60; height: 420 }
        }
        Panel {
            x: 580
            y: 140
            width: 762
            height: 542

            List { objectName: "Leagues"; x: 16; y: 16; width: 740; height: 510; spacing: 0; step: 40 }
        }
        Button { objectName: "ContinueBTN"; x: 1142; y: 694; kind: "primary" }
    }
    Page {
        objectName: "HSSports"

        SportTile { objectName: "HSFootballBtn"; slot: 0; height: 295; emblem: "Football" }
        SportTile { objectName: "HSBoysBBallBtn"; slot: 1; height: 295; emblem: "Basketball" }
        SportTile { objectName: "HSGirlsBBallBtn"; slot: 2; height: 295; emblem: "Basketball" }
        SportTile { objectName: "HSBaseballBtn"; slot: 3; height: 295; emblem: "Baseball" }
        SportTile { objectName: "HSSoftballBtn"; slot: 4; height: 295; emblem: "Softball" }
        SportTile { objectName: "HSHockeyBtn"; slot: 5; height: 295; emblem: "Hockey" }
        SportTile { objectName: "HSBoysSoccerBtn"; slot: 6; height: 295; emblem: "Soccer" }
        SportTile { objectName: "HSGirlsSoccerBtn"; slot: 7; height: 295; emblem: "Soccer" }
    }
    Clip { objectName: "BetContainer" }
    Clip { objectName: "AllHorses" }
}
