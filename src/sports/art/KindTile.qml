import QtQuick
import Kavomark

// A tile of a menu with six places, counted from 0 along the rows.
Tile {
    id: root

    property int slot
    property alias text: heading.text
    readonly property int headingLines: text.includes("\n") ? 2 : 1
    // Without a description a long heading may take a second line, centred on the line a short one keeps.
    readonly property bool bare: !description.text

    x: Theme.margin + slot % 3 * (width + 17)
    y: 140 + Math.floor(slot / 3) * (height + 16)
    width: 428
    height: 294
    picture { x: (width - picture.width) / 2; y: root.bare ? 14 : 6; height: (root.bare ? 228 : captions.y) - picture.y }

    Column {
        id: captions
        x: 16
        y: root.bare ? 208 : root.headingLines > 1 ? 148 : 172
        opacity: root.shownGrey ? 0.7 : 1

        Title { id: heading; objectName: "txtText"; width: 396; height: 40 * (root.bare ? 2 : root.headingLines); align: Text.AlignHCenter; wrap: root.bare; fit: true }
        Label {
            id: description
            objectName: "txtDescriptionText"
            width: 396
            height: 72
            size: Theme.small
            color: "#d5def2"
            align: Text.AlignHCenter
            verticalAlign: Text.AlignTop
            wrap: true
            fit: true
        }
    }
}
