import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    panelHeight: 310

    Label { objectName: "txtMessage"; width: bodyWidth; height: 120; size: Theme.large; align: Text.AlignHCenter; wrap: true; fit: true }
    Button { objectName: "NoBtn"; x: 84; y: bodyHeight - height }
    Button { objectName: "YesBtn"; x: 308; y: bodyHeight - height; kind: "danger" }
}
