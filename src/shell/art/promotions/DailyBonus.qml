import QtQuick
import Kavomark
import Kavomark.Widgets
import "../store"

Dialog {
    objectName: "DailyBonus"
    titleName: "txtTitleText"
    closable: false
    panelWidth: 860
    panelHeight: 600

    // One frame for each day of the streak: the pile grows.
    Box {
        id: value
        objectName: "MCValue"
        width: bodyWidth; height: 210
        totalFrames: 7
        color: Theme.well
        clip: true

        Picture { x: -20; y: -105; width: 420; height: 420; source: "shell/promotions/rays" }
        ChipPile { x: 70; y: 24; width: 240; count: 2 + value.frame }
        Caption { objectName: "txtLabel"; x: 400; y: 18; width: 380; height: 28; align: Text.AlignHCenter }
        Title { objectName: "Amount"; x: 400; y: 48; width: 380; height: 84; size: 72; color: Theme.gold; align: Text.AlignHCenter; fit: true }
        Button { objectName: "Collect"; x: 460; y: 136; width: 260; height: 56; kind: "primary"; textSize: Theme.large }
    }

    Caption { objectName: "txtReturnLabel"; y: 222; width: bodyWidth; height: 32; align: Text.AlignHCenter }
    Clip {
        id: days
        objectName: "MCDays"
        y: 262
        totalFrames: 7

        Repeater {
            model: days.totalFrames

            Box {
                id: day

                required property int index
                readonly property bool today: index + 1 === days.frame
                readonly property bool past: index + 1 < days.frame

                x: index * 117.5; width: 107; height: 96
                color: today ? Theme.gold : past ? Theme.green : Theme.row
                borderColor: today ? "#fff0b8" : Theme.line

                Icon { x: 41; y: 14; name: day.past ? "check" : day.today ? "gift" : "lock"; tint: factor.color }
                Label {
                    id: factor
                    y: 42; width: day.width; height: 44
                    size: Theme.title; bold: true; align: Text.AlignHCenter
                    color: day.today ? Theme.ink : day.past ? Theme.text : Theme.muted
                    text: "×" + (day.index + 1)
                }
            }
        }
    }

    Rectangle { y: 382; width: bodyWidth; height: 1; color: Theme.line }
    Label { objectName: "txtInviteText"; y: 404; width: 548; height: 34; bold: true; fit: true }
    Label { objectName: "txtInvite2Text"; y: 438; width: 548; height: 34; size: Theme.small; color: Theme.muted; fit: true }
    Button { objectName: "Invite"; x: bodyWidth - width; y: 412; width: 246; icon: "users" }
}
