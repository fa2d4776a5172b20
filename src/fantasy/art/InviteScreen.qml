import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    id: page

    Banner {}
    Panel {
        x: Theme.margin
        y: 176
        width: page.contentWidth
        height: page.contentBottom - y

        List { objectName: "DataContainer"; x: 149; y: 24; width: 1036; height: 450; spacing: 0; step: 129 }
        Button { objectName: "NextBTN"; x: (parent.width - width) / 2; y: 492; width: 320; height: 56; kind: "primary"; textSize: Theme.large }
    }
}
