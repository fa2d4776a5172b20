import Kavomark
import Kavomark.Widgets

ListRow {
    height: 46

    Cell { objectName: "GameName"; x: 12; width: parent.width - 24; color: Theme.muted }
}
