import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    Heading {}
    LeagueStrip { x: Theme.margin; y: page.contentTop; width: page.contentWidth }

    Panel {
        x: Theme.margin
        y: 236
        width: 252
        height: page.contentBottom - y

        Column {
            x: 14
            y: 4
            width: 224
            spacing: 8

            Caption { objectName: "TypesLabel"; width: parent.width; height: 36 }
            Tab { objectName: "TypeAll"; width: parent.width; height: 56 }
            Tab { objectName: "TypeHead"; width: parent.width; height: 56 }
            Tab { objectName: "TypeContests"; width: parent.width; height: 56 }
            Choice { name: "CheckPublic"; captionName: "PublicLabel"; width: parent.width }
            Choice { name: "CheckPrivate"; captionName: "PrivateLabel"; width: parent.width }
        }
        Picture { x: 14; y: parent.height - height - 12; width: 224; height: 140; source: "fantasy/podium" }
    }

    Item {
        x: 296
        y: 238

        ColumnHeading { objectName: "ContestLabel"; x: 14; width: 344; align: Text.AlignLeft }
        ColumnHeading { objectName: "EntryLabel"; x: 434; width: 96 }
        ColumnHeading { objectName: "PrizesLabel"; x: 534; width: 120 }
        ColumnHeading { objectName: "EntriesLabel"; x: 658; width: 76 }
        ColumnHeading { objectName: "StartTimeLabel"; x: 738; width: 170 }
        List { objectName: "DataContainer"; y: 43; width: 1046; height: 463; step: 55 }
    }
}
