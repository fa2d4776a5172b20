import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    tappable: true

    Avatar { x: 10; y: 6; width: 44 }
    Label { objectName: "Name"; x: 68; width: root.width - 130; height: root.height; bold: true }
    Tick { x: root.width - 44; y: 14; on: root.selected; lit: root.hovered }
}
