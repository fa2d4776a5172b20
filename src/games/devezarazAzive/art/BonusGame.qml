import QtQuick
import Kavomark

Clip {
    objectName: "bonusGame"
    width: 1366; height: 768
    visible: false
    solid: true

    Picture { objectName: "bg"; source: "devezarazAzive/bonus/room" }
    Title { y: 112; width: 1366; height: 56; size: 44; spacing: 4; align: Text.AlignHCenter; color: Theme.gold; text: "THE GRAND AUCTION" }
    Repeater {
        model: 6
        BonusItem { objectName: "bonusItem" + (index + 1); number: index + 1; x: 247 + 300 * (index % 3); y: 174 + 228 * Math.floor(index / 3) }
    }
    Box {
        x: 262; y: 662; width: 400; height: 92
        radius: 16
        color: "#1a0d04"; borderColor: "#d9a23c"; borderWidth: 3
        Label { y: 8; width: 400; height: 26; align: Text.AlignHCenter; spacing: 3; color: "#e0b972"; text: "PRIZE" }
        Label { objectName: "bonusValueTf"; x: 12; y: 32; width: 376; height: 54; size: 44; bold: true; fit: true; align: Text.AlignHCenter }
    }
    Box {
        objectName: "hint"
        x: 704; y: 662; width: 400; height: 92
        radius: 16
        color: "#fbf0d4"; borderColor: "#d9a23c"; borderWidth: 3
        Label { anchors.fill: parent; align: Text.AlignHCenter; size: 22; bold: true; wrap: true; color: "#3d1e0a"; text: "Pick the masterpiece!\nEvery fake lowers the prize." }
    }
    StudioButton {
        objectName: "hammer"
        x: 704; y: 662; width: 400; height: 92
        radius: 18
        color: "#ffc83d"
        Picture { x: 22; y: 2; width: 88; height: 88; source: "devezarazAzive/bonus/hammer" }
        Title { x: 110; width: 274; height: 92; align: Text.AlignHCenter; size: 32; color: Theme.ink; text: "SOLD! COLLECT" }
    }
}
