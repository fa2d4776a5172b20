import QtQuick
import Kavomark
import Kavomark.Widgets

Dialog {
    id: root

    objectName: "LeaderbBlock"
    titleName: "txtTitleText"
    panelWidth: 1064
    panelHeight: 616

    // Each label stands on one line at full size: the tabs of a row share its width in proportion to their
    // labels.
    component BoardTab: Tab {
        required property Row strip
        readonly property real natural: caption.implicitWidth + 2 * padding

        width: (strip.width - strip.spacing * (strip.children.length - 1)) * natural / strip.natural
        height: 48
        padding: 14
        labelName: ""

        Label {
            id: caption
            objectName: "txtText"
            anchors { fill: parent; leftMargin: parent.padding; rightMargin: parent.padding }
            size: Theme.small; bold: true; align: Text.AlignHCenter
            color: parent.selected ? Theme.gold : Theme.muted
        }
    }

    component TabStrip: Row {
        readonly property real natural: {
            let sum = 0
            for (let i = 0; i < children.length; ++i)
                sum += children[i].natural
            return Math.max(sum, 1)
        }

        width: root.bodyWidth
        spacing: 8
    }

    Column {
        spacing: 8

        TabStrip {
            id: firstRow

            BoardTab { objectName: "TabAll"; strip: firstRow }
            BoardTab { objectName: "TabFriends"; strip: firstRow }
            BoardTab { objectName: "TablNFL"; strip: firstRow }
            BoardTab { objectName: "TabNCAAF"; strip: firstRow }
        }
        TabStrip {
            id: secondRow

            BoardTab { objectName: "TabNBA"; strip: secondRow }
            BoardTab { objectName: "TabNCAAB"; strip: secondRow }
            BoardTab { objectName: "TabMLB"; strip: secondRow }
        }
    }
    List { objectName: "DataContainer"; y: 120; width: 1016; height: 380; spacing: 0; step: 38 }
}
