import QtQuick
import Kavomark

// A betting spot, centred on its ring in the felt.
Clip {
    property point stake

    Clip { objectName: "stakePoint"; x: parent.stake.x; y: parent.stake.y }
    Picture { objectName: "light"; anchors.centerIn: parent; source: "blackJack/SpotLight"; opacity: 0 }
}
