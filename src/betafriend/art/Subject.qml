import QtQuick
import Kavomark
import Kavomark.Widgets

// What a bet is about, across a page.
Panel {
    id: root

    x: Theme.margin
    width: Theme.stageWidth - 2 * Theme.margin

    Title { objectName: "TitleTxt"; x: 24; y: 14; width: root.width - 48; height: 48; color: Theme.gold; align: Text.AlignHCenter; fit: true }
    Label { objectName: "DescriptionTxt"; x: 24; y: 62; width: root.width - 48; height: root.height - y - 14; size: 22; align: Text.AlignHCenter; wrap: true; fit: true }
}
