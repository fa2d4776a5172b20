import Kavomark
import Kavomark.Widgets

ListRow {
    id: root

    property int column
    property alias name: name.text
    property alias tick: tick

    x: column * 324
    width: 312
    height: 117
    tappable: true
    selected: tick.on

    Avatar { objectName: "Holder"; x: 14; y: (root.height - height) / 2; width: 72 }
    Label { id: name; objectName: "CheckBoxText"; x: 98; width: root.width - 150; height: root.height; bold: true; wrap: true; maxLines: 3 }
    Tick { id: tick; objectName: "CheckBox"; x: root.width - 44; y: (root.height - height) / 2; totalFrames: 2; on: frame === 2 }
}
