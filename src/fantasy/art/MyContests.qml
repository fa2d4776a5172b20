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

            ColumnHeading { objectName: "ContestLabel"; x: 14; width: 300; align: Text.AlignLeft }
            ColumnHeading { objectName: "PlaceLabel"; x: 500; width: 90 }
            ColumnHeading { objectName: "EntryLabel"; x: 594; width: 150 }
            ColumnHeading { objectName: "PrizesLabel"; x: 748; width: 160 }
            ColumnHeading { objectName: "StartTimeLabel"; x: 912; width: 200 }
            List { objectName: "DataContainer"; y: 42; width: 1296; height: 546; step: 52 }
        }
    }
}
