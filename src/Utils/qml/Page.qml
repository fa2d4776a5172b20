import QtQuick
import Kavomark

// One screen of a section: it fills the stage and leaves the top to the header.
// The title row is from y 76 to 128; content goes between contentTop and contentBottom.
Clip {
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias titleWidth: heading.width
    readonly property int contentTop: 140
    readonly property int contentBottom: height - Theme.margin
    readonly property int contentWidth: width - 2 * Theme.margin

    width: Theme.stageWidth
    height: Theme.stageHeight

    Title {
        id: heading
        objectName: "txtTitle"
        x: Theme.margin
        y: Theme.headerHeight + Theme.gap
        width: 640
        height: Theme.control
        fit: true
    }
}
