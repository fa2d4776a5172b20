import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    titleName: "TitleText"

    Caption { objectName: "DailyLabel"; x: Theme.margin; y: 132; width: 600; height: 36; size: Theme.body; color: Theme.gold; spacing: 1.5 }
    Row {
        x: Theme.margin
        y: 172
        spacing: 14
        Tile { objectName: "ContestLobbyBtn"; width: 430; height: 288; picture: "lobby" }
        Tile { objectName: "ContestCreateBtn"; width: 430; height: 288; picture: "create" }
        Tile { objectName: "ContestMyBtn"; width: 430; height: 288; picture: "mine" }
    }
    Caption { objectName: "SeasonLabel"; x: Theme.margin; y: 488; width: 600; height: 36; size: Theme.body; spacing: 1.5 }
    Row {
        x: Theme.margin
        y: 528
        spacing: 14
        Tile { objectName: "MyTeamsBtn"; width: 319; height: 214; picture: "teams" }
        Tile { objectName: "LeagueManageBtn"; width: 319; height: 214; picture: "manage" }
        Tile { objectName: "LeagueCreateBtn"; width: 319; height: 214; picture: "league" }
        Tile { objectName: "LeagueJoinBtn"; width: 319; height: 214; picture: "join" }
    }
}
