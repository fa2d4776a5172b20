import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    objectName: "LeaderbBlock"
    titleName: "txtTitleText"
    panelWidth: 1064
    panelHeight: 596

    // The labels are long, so they wrap.
    component BoardTab: Tab {
        width: 146; height: 84
        labelName: ""

        Label {
            objectName: "txtText"
            anchors { fill: parent; margins: 6 }
            size: Theme.small; bold: true; wrap: true; fit: true; align: Text.AlignHCenter
            color: parent.selected ? Theme.gold : Theme.muted
        }
    }

    Row {
        spacing: 5

        BoardTab { objectName: "TabAll"; width: 121 }
        BoardTab { objectName: "TabFriends"; width: 119 }
        BoardTab { objectName: "TablNFL" }
        BoardTab { objectName: "TabNCAAF" }
        BoardTab { objectName: "TabNBA" }
        BoardTab { objectName: "TabNCAAB" }
        BoardTab { objectName: "TabMLB" }
    }
    List { objectName: "DataContainer"; y: 100; width: 1016; height: 380; spacing: 0; step: 38 }
}
