import QtQuick
import Kavomark
import Kavomark.Widgets

// A wager in a list: as high as its description.
ListRow {
    id: root

    property alias whenName: when.objectName
    property alias first: first
    property alias second: second

    component Amount: Label { width: 136; height: parent.height; bold: true; fit: true; align: Text.AlignRight }

    height: Math.max(64, description.y + description.implicitHeight + 10)
    radius: 0

    Label { id: when; x: 12; width: 116; height: root.height; size: Theme.small; color: Theme.muted; wrap: true; fit: true; keepTogether: Theme.timeOfDay }
    Label { objectName: "Type"; x: 144; width: 96; height: root.height; size: Theme.small; wrap: true; fit: true }
    Label { id: title; objectName: "Title"; x: 248; y: 9; width: root.width - 556; size: Theme.small; bold: true; wrap: true; visible: text !== "" }
    Label {
        id: description
        objectName: "Description"
        x: 248; y: title.text === "" ? title.y : title.y + title.implicitHeight + 2; width: title.width
        size: Theme.small; wrap: true
        keepTogether: Theme.dateAndTime
        color: title.text === "" ? Theme.text : Theme.muted
    }
    Amount { id: first; x: root.width - 304 }
    Amount { id: second; x: root.width - 148 }
    Box { objectName: "Divider"; y: root.height - 1; width: root.width; height: 1; radius: 0; color: Theme.line }
}
