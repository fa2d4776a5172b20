import QtQuick
import Kavomark

Clip {
    id: root

    property real glowOpacity: 0

    Repeater {
        model: 9
        Clip {
            objectName: "line" + (index + 1)
            Clip {
                objectName: "linesMask"
                width: 2; height: 385
                clip: true
                visible: width > 2
                Picture { source: "classicSlot/lines/glow" + (index + 1); opacity: root.glowOpacity }
                Picture { source: "classicSlot/lines/line" + (index + 1) }
            }
        }
    }
}
