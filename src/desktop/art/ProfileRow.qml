import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    height: 72
    tappable: true

    Avatar { x: 12; y: 8; width: 56 }
    Label { objectName: "Name"; x: 84; width: root.width - 140; height: root.height; size: 22; bold: true }
    Icon { x: root.width - 40; y: 24; name: "right"; tint: Theme.gold }
}
