import QtQuick
import Kavomark
import Kavomark.Widgets

// A school block inside a parlay's list. The code makes its own list as tall as its games.
Clip {
    objectName: "SchoolBlock"
    height: list.y + list.height + 8

    Clip {
        objectName: "PlaceBets"

        HighSchoolFilterTeam { titled: true }
        List { id: list; objectName: "BetData"; y: 108; width: 1302; barWidth: 0 }
    }
}
