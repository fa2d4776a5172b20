import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    Banner { lead: "Rank" }

    Panel {
        x: Theme.margin
        y: 176
        width: 653
        height: page.contentBottom - y

        PanelTitle { objectName: "LineupLabel"; x: 42; y: 6 }
        Button { objectName: "EditBTN"; x: 401; y: 10; width: 210; height: 46; kind: "primary"; icon: "edit" }
        Clip { objectName: "TeamContainer"; x: 42; y: 68 }
        TotalPoints { x: 42; y: 498 }
    }

    Panel {
        x: 689
        y: 176
        width: 653
        height: page.contentBottom - y

        PanelTitle { objectName: "PrizeLabel"; x: 35; y: 6 }
        Box {
            id: prizes
            objectName: "PrizeArea"
            x: 35
            y: 60
            width: 582
            height: Math.max(125, winners.height + 20)
            color: Theme.well

            Picture { x: 380; y: (prizes.height - height) / 2; width: 176; height: 110; source: "fantasy/podium" }
            Clip { id: winners; objectName: "WinnerContainer"; x: 20; y: 10 }
        }
        PanelTitle { id: heading; objectName: "PlayersLabel"; x: 35; y: prizes.y + prizes.height + 12 }
        List {
            objectName: "DataContainer"
            x: 35
            y: heading.y + heading.height
            width: 598
            height: parent.height - y - 20
            spacing: 0
            step: 28
        }
    }
}
