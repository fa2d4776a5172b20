import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    property alias message: question.text
    property alias messageName: question.objectName
    property alias yesName: yes.objectName
    property alias noName: no.objectName

    panelWidth: 760
    panelHeight: 340

    Label { id: question; objectName: "MessageTxt"; width: bodyWidth; height: bodyHeight - 72; size: 22; lineHeight: 1.15; align: Text.AlignHCenter; wrap: true; fit: true }
    Button { id: no; objectName: "NoBtn"; x: bodyWidth / 2 - 230; y: bodyHeight - height; width: 220; text: "NO" }
    Button { id: yes; objectName: "YesBtn"; x: bodyWidth / 2 + 10; y: no.y; width: 220; kind: "primary"; text: "YES" }
}
