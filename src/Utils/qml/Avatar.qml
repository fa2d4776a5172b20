import QtQuick
import Kavomark
import Kavomark.Widgets

// A person's picture in a round frame: a silhouette until the child "Photo" has loaded.
Box {
    id: root

    width: 48
    height: width
    radius: Math.min(width, height) / 2
    color: Theme.raised

    Icon {
        anchors.centerIn: parent
        visible: !photo.loaded
        name: "user"
        size: Math.min(root.width, root.height) * 0.6
        tint: Theme.muted
    }
    Picture { id: photo; objectName: "Photo"; anchors.fill: parent; radius: root.radius }
}
