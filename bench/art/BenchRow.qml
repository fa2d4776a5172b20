import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    Label { objectName: "Name"; x: 16; width: 600; height: 56 }
    Label { objectName: "Amount"; x: 640; width: 200; height: 56; align: Text.AlignRight; fit: true }
    StakeField { x: 900; y: 6; placeholder: "Amount" }
    IconButton { x: 1200; y: 6; icon: "trash" }
}
