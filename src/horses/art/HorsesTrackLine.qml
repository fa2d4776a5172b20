import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 64
    tappable: true

    Picture { x: 14; y: 10; width: 44; height: 44; source: "horses/horseshoe" }
    Label { objectName: "txtText"; x: 72; width: row.width - 300; height: row.height; size: Theme.large; bold: true }
    Label { objectName: "TrackType"; x: row.width - 220; width: 160; height: row.height; align: Text.AlignRight; color: Theme.muted }
    Icon { x: row.width - 42; y: 20; name: "right"; tint: Theme.gold }
}
