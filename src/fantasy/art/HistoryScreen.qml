import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    Heading {}
    Panel {
        x: Theme.margin
        y: page.contentTop
        width: page.contentWidth
        height: page.contentBottom - y

        Item {
            x: 16
            y: 4

            ColumnHeading { objectName: "NameLabel"; x: 14; width: 300; align: Text.AlignLeft }
            ColumnHeading { objectName: "RankLabel"; x: 380; width: 70 }
            ColumnHeading { objectName: "WonLabel"; x: 454; width: 130 }
            ColumnHeading { objectName: "FantasyPointsLabel"; x: 588; width: 90 }
            ColumnHeading { objectName: "CompletedLabel"; x: 682; width: 190 }
            ColumnHeading { objectName: "TotalPrizesLabel"; x: 876; width: 140 }
            List { objectName: "DataContainer"; y: 42; width: 1296; height: 546; step: 52 }
        }
    }
}
