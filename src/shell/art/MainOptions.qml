import QtQuick
import Kavomark

Clip {
    width: Theme.stageWidth
    height: Theme.stageHeight

    Grid {
        x: Theme.margin
        y: 88
        columns: 3
        spacing: 20

        MenuTile { objectName: "SportsBtn"; picture: "shell/tiles/sports" }
        MenuTile { objectName: "CasinoBtn"; picture: "shell/tiles/casino" }
        MenuTile { objectName: "TournamentsBtn"; picture: "shell/tiles/tournaments" }
        MenuTile { objectName: "BetAFriendBtn"; picture: "shell/tiles/friends" }
        MenuTile { objectName: "FantasyBtn"; picture: "shell/tiles/fantasy" }
        MenuTile { objectName: "PitbossBtn"; picture: "shell/tiles/rooms" }
    }
    Button { objectName: "RulesBtn"; x: 423; y: 692; width: 520; kind: "quiet"; icon: "book"; textSize: Theme.small }
    Button { objectName: "langBTN"; x: 1232; y: 692; width: 110; kind: "quiet"; icon: "globe" }
}
