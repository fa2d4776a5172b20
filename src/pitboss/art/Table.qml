import QtQuick
import Kavomark
import Kavomark.Widgets

// The look of every report: a row of Heads above a list of TableRows, whose cells have the same widths.
Panel {
    id: root

    default property alias heads: heads.data
    property alias spacing: heads.spacing
    property alias list: list

    x: Theme.margin
    y: 140
    width: 1318
    height: 604
    color: Qt.darker(Theme.panel, 1.2)

    Row { id: heads; x: 20; height: 52; spacing: 8 }
    List { id: list; objectName: "DataContainer"; x: 8; y: 52; width: root.width - 12; height: root.height - 60 }
}
