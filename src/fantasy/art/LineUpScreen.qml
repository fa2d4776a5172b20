import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    // A column's heading that sorts by it, and the arrow that tells how.
    component Sorter: Item {
        property string column
        property alias text: caption.text
        property alias labelName: caption.objectName

        height: 44

        Box {
            objectName: "Sort" + parent.column + "Button"
            anchors.fill: parent
            radius: 6
            color: pressed ? Theme.well : Theme.raised
        }
        Caption { id: caption; x: 8; width: parent.width - (arrow.visible ? 26 : 16); height: 44; align: Text.AlignHCenter; color: arrow.visible ? Theme.gold : Theme.text }
        Icon { id: arrow; objectName: "Sort" + parent.column; x: parent.width - 19; y: 14; size: 16; name: "down"; tint: Theme.gold }
    }

    Banner {}

    Panel {
        x: Theme.margin
        y: 176
        width: 705
        height: page.contentBottom - y

        PanelTitle { objectName: "AvailablePlayersText" }
        Box { objectName: "FrameA"; property int buttons: 1; x: 16; y: 56; width: 46 * buttons + 12; height: 56; color: Theme.well }
        Clip { objectName: "TypeContainer"; x: 22; y: 62 }
        Item {
            x: 16
            y: 124

            Sorter { column: "Name"; labelName: "NameLabel"; width: 238 }
            ColumnHeading { objectName: "GameLabel"; x: 240; width: 116; height: 44 }
            Sorter { column: "FPPG"; text: "FPPG"; x: 358; width: 76 }
            Sorter { column: "OPRK"; text: "OPRK"; x: 436; width: 78 }
            Sorter { column: "Salary"; labelName: "SalaryLabel"; x: 516; width: 149 }
            List { objectName: "DataContainer"; y: 50; width: 681; height: 380; spacing: 0; step: 44 }
        }
    }

    Panel {
        x: 741
        y: 176
        width: 601
        height: page.contentBottom - y

        PanelTitle { objectName: "LineupText"; width: 200 }
        Caption { objectName: "LineupLabel"; x: 220; width: 365; height: 52; align: Text.AlignRight; bold: false }
        Clip { objectName: "TeamContainer"; x: 16; y: 56 }
        Caption { objectName: "RemainingLabel"; x: 16; y: 498; width: 230; height: 26 }
        Label {
            property bool overCap: false

            objectName: "RemainingText"
            x: 16
            y: 522
            width: 230
            height: 40
            size: Theme.title
            bold: true
            fit: true
            color: overCap ? "#ff0000" : "#ffffff"
        }
        Button { objectName: "ClearBTN"; x: 263; y: 506; width: 130; height: 54 }
        Button { objectName: "EnterBTN"; x: 405; y: 506; width: 180; height: 54; kind: "primary"; textSize: Theme.large }
    }
}
