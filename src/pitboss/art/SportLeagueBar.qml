import Kavomark
import Kavomark.Widgets

ListRow {
    height: 46
    color: Theme.raised

    Cell { objectName: "GameName"; x: 12; width: 400; bold: true; color: Theme.gold }
    EntryColumns { height: parent.height; color: Theme.text }
}
