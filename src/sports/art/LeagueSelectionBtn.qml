import QtQuick
import Kavomark

WideTile {
    id: root

    property bool smallText: false

    Column {
        x: 190
        anchors.verticalCenter: parent.verticalCenter

        Title { objectName: "txtText"; width: 276; size: root.smallText ? 24 : 40; height: Math.min(implicitHeight, 96); wrap: true; maxLines: 2 }
        Label { objectName: "HighText"; width: 276; color: Theme.gold; bold: true; visible: text !== "" }
        Label { objectName: "AmatText"; width: 276; color: Theme.gold; bold: true; visible: text !== "" }
    }
    Clip { id: check; objectName: "GameCheck"; x: root.width - 76; y: 51; width: 56; height: 56 }
    Icon { anchors.centerIn: check; visible: check.children.length === 0; name: "right"; size: 36; tint: Theme.gold }
}
