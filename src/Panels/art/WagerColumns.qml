import QtQuick
import Kavomark
import Kavomark.Widgets

// The headings above WagerRows of the same width.
Item {
    id: root

    property alias whenName: when.objectName
    property alias firstName: first.objectName
    property alias secondName: second.objectName

    height: 32

    Caption { id: when; x: 12; width: 116; height: root.height }
    Caption { objectName: "txtTypeLabel"; x: 144; width: 96; height: root.height }
    Caption { objectName: "txtDescriptionLabel"; x: 248; width: root.width - 556; height: root.height }
    Caption { id: first; x: root.width - 304; width: 136; height: root.height; align: Text.AlignRight }
    Caption { id: second; x: root.width - 148; width: 136; height: root.height; align: Text.AlignRight }
}
