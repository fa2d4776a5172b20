import QtQuick
import Kavomark

// The bar beside the Back button: a tap on it leads home.
Clip {
    x: 128
    width: Theme.stageWidth - x
    height: Theme.headerHeight
    glowSpread: 0 // It draws nothing, so a glow would only wash out the bar.
}
