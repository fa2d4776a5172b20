import QtQuick
import Kavomark
import Kavomark.Widgets

Panel {
    id: root

    property bool titled: false

    objectName: "HighSchoolFilterTeam"
    width: 1302
    height: 104

    Title { objectName: "LeagueNameText"; x: 16; y: 6; width: 480; height: 34; size: Theme.large; fit: true; visible: root.titled }
    Label {
        objectName: "txtInstructions"
        x: root.titled ? 510 : 16
        y: 6
        width: root.width - x - 16
        height: 34
        size: Theme.small
        color: Theme.muted
        align: root.titled ? Text.AlignRight : Text.AlignLeft
        fit: true
    }
    Select { objectName: "SelectState"; autoText: true; x: 16; y: 44; width: 270; height: 48; maxItems: 10 }
    Select { objectName: "SelectLeague"; autoText: true; x: 298; y: 44; width: 400; height: 48; maxItems: 10 }
    Select { objectName: "SelectTeam"; autoText: true; x: 710; y: 44; width: root.titled ? 330 : 384; height: 48; maxItems: 10 }
    Button { objectName: "SubmitBTN"; x: 1106; y: 44; width: 180; height: 48; kind: "positive" }
}
