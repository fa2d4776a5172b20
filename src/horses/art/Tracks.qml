import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    property string origin

    titleName: "txtTrackList"

    Picture {
        x: Theme.margin
        y: page.contentTop
        width: 480
        height: page.contentBottom - y
        source: "horses/scenes/poster-" + (page.origin === "uk" || page.origin === "jp" ? page.origin : "us")
    }
    Panel {
        x: 518
        y: page.contentTop
        width: page.width - Theme.margin - x
        height: page.contentBottom - y

        List { objectName: "DataContainer"; x: 16; y: 16; width: parent.width - 22; height: parent.height - 32; spacing: 8; step: 72 }
    }
}
