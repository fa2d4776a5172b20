import QtQuick
import Kavomark

// A tile of a menu with eight places, counted from 0 along the rows.
Tile {
    id: root

    property int slot
    property alias text: heading.text

    x: Theme.margin + slot % 4 * (width + 14)
    y: 140 + Math.floor(slot / 4) * (height + 14)
    width: 319
    height: 263
    picture { x: (width - picture.width) / 2; y: 6; height: Math.min(captions.y - 4, height - 83) }

    Column {
        id: captions
        x: 10
        y: root.height - height - 12

        Title { id: heading; objectName: "txtText"; width: 299; height: 38; size: 28; align: Text.AlignHCenter; fit: true }
        Label {
            objectName: "txtDescriptionText"
            width: 299
            height: Math.max(implicitHeight, 22)
            size: Theme.small
            color: "#d5def2"
            align: Text.AlignHCenter
            wrap: true
            maxLines: 4
        }
    }
    // In the corner, clear of the emblem's sparkles.
    Clip { objectName: "GameCheck"; x: root.width - 62; y: 6; width: 56; height: 56 }
}
