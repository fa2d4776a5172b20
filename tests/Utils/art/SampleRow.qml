import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    Label { objectName: "Text"; x: 16; width: 300; height: 56 }
    IconButton { objectName: "DeleteBtn"; x: 420; y: 6; icon: "trash" }
}
