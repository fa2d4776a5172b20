import QtQuick
import Kavomark

// The ground of the header, with the name of the app. It lies under the Back button and the header's controls.
Clip {
    id: root

    property int inset: Theme.margin

    width: Theme.stageWidth
    height: Theme.headerHeight
    solid: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1a2950" }
            GradientStop { position: 1; color: "#0f1a36" }
        }
    }
    Rectangle { y: root.height - 1; width: root.width; height: 1; color: Theme.line }
    Picture { x: root.inset; y: 10; width: 44; height: 44; source: "shell/emblem" }
    Title { x: root.inset + 54; height: root.height; size: 28; spacing: 2; text: "KAVOMARK" }
}
