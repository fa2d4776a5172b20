import QtQuick
import Kavomark
import Kavomark.Widgets

// The cell that says whose line it is.
Item {
    id: root

    property int pictureSize: 70

    width: 300
    height: parent.height

    Avatar { objectName: "Picture"; y: (root.height - height) / 2; width: root.pictureSize }
    Label { objectName: "txtName"; x: root.pictureSize + 12; width: root.width - x; height: root.height; bold: true; wrap: true; maxLines: 2 }
}
