import QtQuick
import Kavomark
import Kavomark.Widgets

// The frames that the kit's state buttons have. Draw the look from `selected`, `lit`, `down` and `dead`.
SimpleClipButton {
    readonly property bool lit: label === "_hover" || label === "_unhover"
    readonly property bool down: label === "_push"
    readonly property bool dead: shownGrey || !enabled

    labels: ["_off", "_on", "_push", "_disabled", "_hover", "_unhover"]
    radius: Theme.radius
}
