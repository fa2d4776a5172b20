import QtQuick
import Kavomark
import Kavomark.Widgets

// A screen of the section. Its `tools` stand at the right of the title row.
Page {
    id: root

    property alias tools: tools.data

    titleName: "TitleText"
    titleWidth: contentWidth - tools.width - Theme.gap

    Row { id: tools; x: root.width - Theme.margin - width; y: 76; spacing: Theme.gap }
}
