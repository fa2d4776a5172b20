import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    titleName: "TitleText"
    titleWidth: 900

    Caption { objectName: "LimitText"; x: 942; y: 76; width: 400; height: Theme.control; size: Theme.large; color: Theme.gold; align: Text.AlignRight }
    Panel {
        x: 99
        y: contentTop
        width: 1168
        height: 524

        List { objectName: "DataContainer"; x: Theme.margin; y: 22; width: 1120; height: 480; spacing: 5 }
    }
    Button { objectName: "InviteFriendsBtnMC"; x: 533; y: 684; width: 300; height: 60; kind: "primary"; textSize: Theme.large }
}
