import QtQuick
import Kavomark
import Kavomark.Widgets
import "../shell"

Page {
    MenuTile { objectName: "PersonalButton"; x: Theme.margin; y: 190; width: 650; height: 440; picture: "betafriend/tiles/personal" }
    MenuTile { objectName: "SportsButton"; x: 692; y: 190; width: 650; height: 440; picture: "betafriend/tiles/sports" }
}
