import QtQuick
import Kavomark
import Kavomark.Widgets

TableRow {
    id: root

    property var names: ["GameIdText", "PlayerText", "SelectionText", "RiskText", "ToWinText"]
    property bool heading

    component Value: Cell { size: Theme.small; bold: root.heading }

    height: 64

    Value { objectName: root.names[0]; width: 90 }
    Value { objectName: root.names[1]; width: 190 }
    Value { objectName: root.names[2]; width: 408; wrap: true }
    Value { objectName: root.names[3]; width: 116; align: Text.AlignRight }
    Value { objectName: root.names[4]; width: 116; align: Text.AlignRight }
}
