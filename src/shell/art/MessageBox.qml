import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "MessageBox"
    titleName: "Title"
    panelWidth: 680
    panelHeight: 340

    Label {
        objectName: "Message"
        width: bodyWidth
        height: bodyHeight - Theme.control - 20
        size: 22
        align: Text.AlignHCenter
        wrap: true
        fit: true
    }
    Button { objectName: "ContinueBtn"; x: (bodyWidth - width) / 2; y: bodyHeight - height; width: 240; kind: "primary" }
}
