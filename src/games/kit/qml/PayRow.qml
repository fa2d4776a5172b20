import QtQuick
import Kavomark

// One line of a pay table.
Item {
    id: root

    property alias bet: bet.text
    property alias note: note.text
    property alias pays: pays.text

    width: parent.width
    height: 66

    Rectangle { width: root.width; height: 1.5; color: "#40e9c56b" }
    Label { id: bet; x: 8; height: root.height; size: 30; bold: true }
    Label { id: note; x: root.width * 0.3; height: root.height; size: 26; color: Theme.muted }
    Label { id: pays; x: root.width - width - 8; height: root.height; size: 32; bold: true; color: Theme.gold }
}
