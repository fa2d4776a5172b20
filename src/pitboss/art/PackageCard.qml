import QtQuick
import Kavomark
import Kavomark.Widgets

// A token package, counted from 1, with its price. Further children go below y 190.
Box {
    id: root

    property int number

    width: 317
    height: 290
    color: Theme.row
    borderColor: Theme.line

    Picture { x: (root.width - width) / 2; y: 12; width: 72; height: 72; source: "pitboss/emblems/Token" + root.number }
    Title { objectName: "txtPackage" + root.number; x: 4; y: 88; width: root.width - 8; height: 34; size: 24; align: Text.AlignHCenter; fit: true }
    Label { objectName: "txtPrice" + root.number; x: 4; y: 120; width: root.width - 8; height: 40; size: 32; bold: true; color: Theme.gold; align: Text.AlignHCenter; fit: true }
    Caption { objectName: "txtTokensText" + (root.number - 1); x: 4; y: 158; width: root.width - 8; height: 24; align: Text.AlignHCenter }
}
