import QtQuick
import Kavomark

Box {
    objectName: "mcKeyboard"
    width: Theme.stageWidth
    height: 150
    radius: 0
    color: Theme.well
    solid: true
    keepsFocus: true
    transformOrigin: Item.TopLeft

    Rectangle { width: parent.width; height: 2; color: Theme.gold }
    Row {
        x: 21
        y: 28
        spacing: 10

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
            Button { objectName: "btn" + modelData; width: 92; height: 96; text: modelData; textSize: 36 }
        }
        Button { objectName: "btnX"; width: 114; height: 96; kind: "quiet"; icon: "backspace" }
        Button { objectName: "btnDone"; width: 180; height: 96; kind: "primary"; text: "Done"; textSize: 28 }
    }
}
