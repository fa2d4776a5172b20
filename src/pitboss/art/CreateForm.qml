import Kavomark
import Kavomark.Widgets

Panel {
    id: root

    property alias field: field
    property alias buttonKind: start.kind

    width: 640
    height: 300

    Title { objectName: "txtText"; x: 32; y: 20; width: root.width - 64; height: 52; color: Theme.gold; fit: true }
    Caption { objectName: "LabelText"; x: 32; y: 88; width: root.width - 64; height: 30 }
    Field { id: field; objectName: "txtRoomName"; x: 32; y: 122; width: root.width - 64; size: Theme.large }
    Button { id: start; objectName: "StartBtn"; x: root.width - width - 32; y: 212; kind: "primary" }
}
