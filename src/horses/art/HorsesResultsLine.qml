import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 52

    Label { objectName: "BetType"; x: 12; width: 130; height: row.height; bold: true; fit: true }
    Label { objectName: "BetResults"; x: 146; width: 136; height: row.height; fit: true }
    Payout { objectName: "BetPayout"; x: 286; width: 130 }
}
