import QtQuick
import Kavomark

WideTile {
    Title { objectName: "LabelText"; x: 190; y: 26; width: 300; height: 50; size: 40; fit: true }
    Label { objectName: "DescriptionText"; x: 190; y: 78; width: 300; height: 56; verticalAlign: Text.AlignTop; color: "#d5def2"; wrap: true; fit: true }
    Icon { x: 496; y: 61; name: "right"; size: 36; tint: Theme.gold }
}
