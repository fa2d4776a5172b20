import QtQuick
import Kavomark
import Kavomark.Widgets

BetPage {
    id: root

    // With the school filter in front of the list.
    property bool school: false

    objectName: "PlaceBets"
    listTop: school ? 252 : contentTop

    Caption { objectName: "PeriodLabel"; visible: periods.visible; x: 700; y: 76; width: 170; height: Theme.control; size: Theme.body; align: Text.AlignRight }
    Select { id: periods; objectName: "SelectPeriod"; autoText: true; x: 882; y: 76; maxItems: 11 }
    Loader { x: Theme.margin; y: root.contentTop; source: root.school ? "HighSchoolFilterTeam.qml" : "" }
    Label { objectName: "txtPicks"; x: Theme.margin; y: 696; width: 1100; height: Theme.control; color: Theme.muted }
}
