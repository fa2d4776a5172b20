import QtQuick
import Kavomark
import Kavomark.Widgets
import "../shell"

Page {
    title: "RAR E RIVEVI"

    MenuTile { objectName: "betAFriendBtn"; x: Theme.margin; y: contentTop; width: 650; height: 294; picture: "betafriend/tiles/challenge" }
    MenuTile { objectName: "betOnAFriendBtn"; x: 692; y: contentTop; width: 650; height: 294; picture: "betafriend/tiles/backing" }
    MenuTile { objectName: "PlayerScheduleBtn"; x: Theme.margin; y: 450; width: 650; height: 294; picture: "betafriend/tiles/schedule" }
    MenuTile { objectName: "RefScheduleBtn"; x: 692; y: 450; width: 650; height: 294; picture: "betafriend/tiles/referee" }
}
