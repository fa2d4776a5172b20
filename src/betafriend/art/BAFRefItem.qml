import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 160

    Contender { x: 10; y: 10 }
    Contender { x: row.width - width - 10; y: 10; side: 1 }
    Label { id: title; objectName: "TitleTxt"; x: 292; y: 6; width: row.width - 2 * x; height: 32; size: Theme.large; bold: true; color: Theme.gold; align: Text.AlignHCenter; fit: true }
    Label { objectName: "DescriptionTxt"; x: title.x; y: 38; width: title.width; height: 68; size: Theme.small; align: Text.AlignHCenter; wrap: true; fit: true }
    Label { id: footer; objectName: "InstructionsText"; x: title.x; y: 108; width: title.width; height: 46; size: Theme.small; color: Theme.muted; align: Text.AlignHCenter; wrap: true; fit: true }
    Label { objectName: "CompleteDateTime"; anchors.fill: footer; size: Theme.small; color: Theme.muted; align: Text.AlignHCenter }
}
