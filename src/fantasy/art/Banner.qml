import QtQuick
import Kavomark
import Kavomark.Widgets

// What a contest is: its league, its name and four figures.
Panel {
    id: root

    // The first figure is "Entries" or "Rank".
    property string lead: "Entries"

    component Figure: Item {
        property alias labelName: label.objectName
        property alias valueName: value.objectName
        property alias color: value.color

        height: 88

        Rectangle { y: 16; width: 1; height: 56; color: Theme.line }
        Caption { id: label; x: 8; y: 14; width: parent.width - 16; height: 26; align: Text.AlignHCenter }
        Label { id: value; x: 8; y: 40; width: label.width; height: 34; align: Text.AlignHCenter; size: Theme.large; bold: true; fit: true }
    }

    x: Theme.margin
    y: Theme.headerHeight + Theme.gap
    width: Theme.stageWidth - 2 * Theme.margin
    height: 88

    Clip { objectName: "SportZone"; x: 12; y: 10 }
    Heading { x: 102; y: 10; height: 28; size: Theme.small; spacing: 10 }
    // A long name shrinks, then takes a second line.
    Label {
        objectName: "ContestNameText"
        x: 102
        y: 36
        width: 504
        height: 48
        size: 26
        smallest: Theme.small
        bold: true
        fit: true
        wrap: true
        maxLines: 2
        lineHeight: 0.92
    }
    Row {
        x: root.width - width
        Figure { width: 124; labelName: root.lead + "Label"; valueName: root.lead + "Text" }
        Figure { width: 156; labelName: "EntryLabel"; valueName: "FeeText" }
        Figure { width: 176; labelName: "PrizesLabel"; valueName: "TotalText"; color: Theme.gold }
        Figure { width: 244; labelName: "StartTimeLabel"; valueName: "StartText" }
    }
}
