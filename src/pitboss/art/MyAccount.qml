import QtQuick
import Kavomark

Sheet {
    component Limit: Figure { y: 140; width: 651; value.color: Theme.gold }
    component Way: Tile { height: 418; labelHeight: 90 }

    Limit { x: Theme.margin; label.objectName: "GameLimitLabel"; value.objectName: "GameLimit" }
    Limit { x: 691; label.objectName: "WeekLimitLabel"; value.objectName: "WeekLimit" }
    Row {
        x: Theme.margin
        y: 326
        spacing: 17

        Way { objectName: "DailyFiguresButton"; emblem: "Daily"; tone: "#1c5da6" }
        Way { objectName: "OpenWagersButton"; emblem: "Wagers"; tone: "#17734a" }
        Way { objectName: "AccountHistoryButton"; emblem: "History"; tone: "#5637ad" }
    }
}
