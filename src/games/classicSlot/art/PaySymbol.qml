import QtQuick
import Kavomark

// What an entry of the pay table stands for: a symbol, or for entry 8 the mix of bars and bells.
Item {
    id: root

    property int code: 1
    readonly property real share: code === 8 ? 0.7 : 1

    height: width * 0.75

    Picture {
        width: root.width * root.share; height: root.height * root.share
        source: "classicSlot/symbols/symbol" + (root.code === 8 ? 5 : root.code)
    }
    Picture {
        visible: root.code === 8
        anchors { right: parent.right; bottom: parent.bottom }
        width: root.width * root.share; height: root.height * root.share
        source: "classicSlot/symbols/symbol6"
    }
}
