import QtQuick
import Kavomark

// A page's buttons. Each page has them twice: copy 1 beside its title, and copy 2 below its list.
Row {
    id: root

    property int copy
    property bool cancel: false
    property bool another: false

    x: 1326 - width
    y: copy === 1 ? 76 : 696
    spacing: Theme.gap

    Button { objectName: "AddBetBtn" + root.copy; visible: root.another; width: 290; kind: "quiet" }
    Button { objectName: "CancelBtn" + root.copy; visible: root.cancel; width: 150; kind: "quiet" }
    Button { objectName: "ContinueBtn" + root.copy; width: 180; kind: "primary" }
}
