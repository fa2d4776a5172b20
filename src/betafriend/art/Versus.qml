import QtQuick
import Kavomark
import Kavomark.Widgets

Box {
    id: root

    width: 56
    height: width
    radius: width / 2
    color: Theme.ground
    borderColor: Theme.gold
    borderWidth: 2

    Title { y: 2; width: root.width; height: root.height; text: "VS"; size: root.width * 0.44; color: Theme.gold; align: Text.AlignHCenter }
}
