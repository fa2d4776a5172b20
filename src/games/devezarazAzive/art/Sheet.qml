import QtQuick
import Kavomark

// A framed sheet of the help.
Box {
    property alias title: heading.text

    y: 76; width: 399; height: 457
    radius: 14
    color: "#fbf0d4"
    borderColor: "#d9a23c"
    borderWidth: 5

    Title { id: heading; y: 12; width: parent.width; height: 38; size: 26; align: Text.AlignHCenter; color: "#8a1c12" }
}
