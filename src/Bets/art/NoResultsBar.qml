import QtQuick
import Kavomark

Box {
    id: root

    property int index

    height: 64
    radius: 8
    color: Theme.well
    borderColor: Theme.line

    Icon { x: 20; y: 20; name: "search"; tint: Theme.muted }
    Label { objectName: "GameName"; x: 58; width: root.width - 78; height: root.height; color: Theme.muted }
}
