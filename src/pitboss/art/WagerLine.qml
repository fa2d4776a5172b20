import QtQuick
import Kavomark
import Kavomark.Widgets

// A line of a WagersTable, as high as its description. The first column is left to its user.
ListRow {
    id: root

    component Small: Label { height: root.height; size: Theme.small; wrap: true; fit: true }

    height: Math.max(86, words.height + 20)

    Small { objectName: "Placed"; x: 240; width: 140; color: Theme.muted; keepTogether: Theme.timeOfDay }
    Small { objectName: "Type"; x: 388; width: 130 }
    Item {
        id: words
        x: 526
        y: (root.height - height) / 2
        height: description.y + description.implicitHeight

        Label { id: title; objectName: "Title"; width: 420; size: Theme.small; bold: true; wrap: true; visible: text !== "" }
        Label { id: description; objectName: "Description"; y: title.text === "" ? 0 : title.implicitHeight + 2; width: 420; size: Theme.small; wrap: true; keepTogether: Theme.dateAndTime }
    }
    Amount { objectName: "Risk"; x: 954; width: 142 }
    Amount { objectName: "ToWin"; x: 1104; width: 142; color: Theme.gold }
}
