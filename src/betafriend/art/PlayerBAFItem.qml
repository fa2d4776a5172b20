import QtQuick
import Kavomark
import Kavomark.Widgets

ListRow {
    id: row

    height: 264

    RowSubject { width: row.width - 32; descriptionWidth: width - 210 }
    Label { objectName: "CompleteDateTime"; x: row.width - 216; y: 42; width: 200; height: 26; size: Theme.small; color: Theme.muted; align: Text.AlignRight; fit: true }
    Matchup { x: 12; y: 96; width: row.width - 24; height: 156; compact: true; photoSize: 50 }
}
