import QtQuick
import Kavomark
import Kavomark.Widgets

// The frame of every stand-in: it says that the service is simulated. Content starts at contentTop.
Dialog {
    id: root

    property alias explanation: note.text
    readonly property int contentTop: 76

    Box {
        width: root.bodyWidth
        height: 64
        color: Theme.well
        borderColor: Theme.info

        Icon { x: 14; y: 20; name: "info"; tint: Theme.info }
        Label { id: note; x: 52; width: root.bodyWidth - 64; height: 64; size: Theme.small; color: Theme.info; wrap: true }
    }
}
