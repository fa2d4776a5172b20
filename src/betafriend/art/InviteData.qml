import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 60
    tappable: true
    selected: check.on
    mouseChildren: false

    Avatar { objectName: "PlayerProfile"; x: 14; y: 7; width: 46 }
    Label { objectName: "Invite_NameTxt"; x: 76; width: row.width - 150; height: row.height; size: 22 }
    Tick { id: check; objectName: "InviteCheck"; x: row.width - 48; y: 16; totalFrames: 2; on: frame === 2; lit: row.hovered }
}
