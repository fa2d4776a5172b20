import Kavomark
import Kavomark.Widgets

// The sports section with the tournament leagues in front.
Clip {
    objectName: "SportsContainer"

    AllSports {
        Page {
            objectName: "TRNLeagues"

            KindTile { objectName: "LeagueNFLBtn"; slot: 0; emblem: "Football"; text: "NFL" }
            KindTile { objectName: "LeagueNBABtn"; slot: 1; emblem: "Basketball"; text: "NBA" }
            KindTile { objectName: "LeagueMLBBtn"; slot: 2; emblem: "Baseball"; text: "MLB" }
            KindTile { objectName: "LeagueNCAAFBtn"; slot: 3; emblem: "Football"; text: "NCAAF" }
            KindTile { objectName: "LeagueNCAABBtn"; slot: 4; emblem: "Basketball"; text: "NCAAB" }
            KindTile { objectName: "LeagueNHLBtn"; slot: 5; emblem: "Hockey"; text: "NHL" }
        }
    }
}
