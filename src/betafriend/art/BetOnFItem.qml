import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 340

    RowSubject { width: row.width - 32 }
    Backable { x: 12; y: 96 }
    Backable { x: row.width - width - 12; y: 96; side: 1 }
    Versus { x: (row.width - width) / 2; y: 130; width: 80 }
    WagerAmount { placeholderName: "WagerPH"; softKeyboard: true; x: (row.width - width) / 2; y: 260; width: 280 }
}
