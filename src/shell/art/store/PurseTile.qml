import QtQuick
import Kavomark

Box {
    id: root

    property alias purse: pile.purse

    width: 232
    height: 280
    radius: 14
    color: pressed ? Theme.well : hovered ? Theme.line : Theme.raised
    borderColor: hovered ? Theme.gold : Theme.line

    ChipPile { id: pile; x: 21; y: 36; width: 190; count: 5 }
    Title { objectName: "txtText"; x: 12; y: 186; width: root.width - 24; height: 80; size: 26; wrap: true; fit: true; align: Text.AlignHCenter }
}
