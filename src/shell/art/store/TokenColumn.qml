import QtQuick
import Kavomark
import Kavomark.Widgets

// One token package, numbered from 1.
Box {
    id: root

    property int number

    objectName: "Package" + number
    x: 216 + (number - 1) * 182
    y: 44
    width: 174
    height: 264
    color: Theme.row

    component Figure: Label { x: 8; width: 158; height: 32; bold: true; fit: true; smallest: 18; align: Text.AlignHCenter }

    Box { width: root.width; height: 56; color: ["#e0a070", "#cfd8e6", Theme.gold, Theme.info][root.number - 1] }
    Title { objectName: "Name"; x: 8; y: 3; width: 158; height: 56; size: 26; color: Theme.ink; fit: true; align: Text.AlignHCenter }
    Figure { objectName: "txtLimitG" + root.number; y: 76; visible: root.number < 4 }
    Figure { objectName: "txtLimitW" + root.number; y: 116; visible: root.number < 4 }
    Rectangle { x: 12; y: 166; width: root.width - 24; height: 1; color: Theme.line }
    Figure { objectName: "txtPrice" + root.number; y: 180; height: 42; size: Theme.title; color: Theme.gold }
    Figure { objectName: "txtTokensText" + (root.number - 1); y: 220; size: Theme.small; color: Theme.muted }
}
