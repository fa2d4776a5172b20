import QtQuick
import Kavomark
import Kavomark.Widgets

// A trigger in the header and the menu below it. The open box stands at one and a half times its own size, so
// its content is drawn at two thirds.
Clip {
    id: root

    default property alias entries: column.data
    property alias trigger: triggerHolder.data
    property alias boxName: box.objectName

    width: 52
    height: Theme.headerHeight

    // The menu stays open while the pointer is within this rectangle or the trigger's.
    Clip {
        objectName: "MenuFrame"
        x: root.width - panel.width
        y: Theme.headerHeight - 8
        width: panel.width + 8
        height: panel.height + 16
    }
    Item { id: triggerHolder }
    Clip {
        objectName: "MenuMask"
        x: root.width - panel.width
        y: Theme.headerHeight
        width: panel.width
        height: panel.height
        clip: true

        Clip {
            id: box
            x: panel.width - width
            width: panel.width / 1.5
            height: panel.height / 1.5
            transformOrigin: Item.TopRight

            Panel {
                id: panel
                objectName: "MenuBG"
                width: 324
                height: column.height + 16
                scale: 1 / 1.5
                transformOrigin: Item.TopLeft

                Column { id: column; x: 8; y: 8 }
            }
        }
    }
}
