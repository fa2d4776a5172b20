import QtQuick
import Kavomark

// A further line of a wager. One without a key is set apart.
Clip {
    id: root

    property int index
    readonly property int inset: key.text === "" ? 3 : 0

    height: Math.max(value.implicitHeight, 22) + 4 + 2 * inset

    Label { id: key; objectName: "KeyText"; x: 12; width: 212; height: 26; size: Theme.small; color: Theme.muted; fit: true }
    Label { id: value; objectName: "ValueText"; x: 232; y: 2 + root.inset; width: 476; size: Theme.small; wrap: true; keepTogether: Theme.dateAndTime }
}
