import QtQuick
import Kavomark
import Kavomark.Widgets

AccountDialog {
    objectName: "DailyFiguresPanel"
    closeName: "closeBtn"
    panelWidth: 1350
    panelHeight: 614

    Repeater {
        model: 7

        Caption {
            required property int index

            objectName: "txtW" + index
            x: 136 + index * 146; y: -6; width: 144; height: 32
            align: Text.AlignHCenter
        }
    }
    Caption { objectName: "txtTotal"; x: 1158; y: -6; width: 144; height: 32; color: Theme.gold; align: Text.AlignHCenter }
    Column {
        y: 32
        spacing: 6

        FiguresRow { prefix: "Tour"; headingName: "txtTournament" }
        FiguresRow { prefix: "Sports"; headingName: "txtSports" }
        FiguresRow { prefix: "BAF"; headingName: "txtBetAFreind" }
        FiguresRow { prefix: "Casino"; headingName: "txtCasino" }
        FiguresRow { prefix: "Fantasy"; headingName: "txtFantasy" }
        FiguresRow { prefix: "Total"; headingName: "txtTotals" }
    }
    Button { objectName: "LastWeekButton"; x: (bodyWidth - width) / 2; y: bodyHeight - height; width: 620; icon: "left" }
    Button { objectName: "ThisWeekButton"; x: (bodyWidth - width) / 2; y: bodyHeight - height; width: 620; icon: "right" }
}
