import QtQuick
import Kavomark
import Kavomark.Widgets

// The pages are pictures of the screens to come, and take no input: they are framed and faded to look it.
Dialog {
    component Illustration: Clip { x: 14; y: 14; width: 1242; height: 430; opacity: 0.7; mouseChildren: false }
    component Arrow: Icon { y: 191; size: 48; name: "right"; tint: Theme.gold }
    component Step: Tab { y: bodyHeight - height; width: 64; height: Theme.control; textSize: Theme.large }
    component Invitee: TableRow {
        property alias choice: choice.text

        x: 8; width: 684

        Avatar { y: 12; width: 60 }
        Rectangle { y: 34; width: 180; height: 16; radius: 8; color: Theme.line }
        Item { width: 180; height: 1 }
        Select { id: choice; objectName: "selectType"; y: 16; width: 210 }
    }

    objectName: "InstructionsBox"
    titleName: "TitleText"
    closeName: "CloseBTN"
    y: 10 // Clear of the header, and over the title behind it.
    panelWidth: 1318
    panelHeight: 640

    Box { width: bodyWidth; height: 458; color: Theme.ground; borderColor: Theme.info }
    Illustration {
        objectName: "Page1"

        CreateForm { y: 65; width: 400; buttonKind: "plain" }
        Arrow { x: 408 }
        OfficeTiles { x: 464; tile: Qt.size(188, 138); spacing: 8; textSize: 18; labelHeight: 46 }
    }
    Illustration {
        objectName: "Page2"

        Tile { objectName: "btnInvite"; width: 400; height: 209; textSize: 26; emblem: "Invite"; tone: "#1a708f"; glow: Theme.gold }
        Tile { objectName: "btnDelete"; y: 221; width: 400; height: 209; textSize: 26; emblem: "DeletePlayer"; tone: "#9e2833" }
        Arrow { x: 408 }
        Box {
            x: 464; width: 778; height: 430
            color: Theme.well
            borderColor: Theme.line

            Title { objectName: "TitleText"; x: 20; y: 16; width: 400; height: Theme.control; size: 26; fit: true }
            Field { x: 438; y: 16; placeholderName: "txtFilterDemo" }
            Grid {
                x: 20; y: 86
                columns: 2
                spacing: 12

                FriendCheckboxWithPic { width: 363; name: "Ada"; tick.on: true }
                FriendCheckboxWithPic { width: 363; name: "Bruno" }
                FriendCheckboxWithPic { width: 363; name: "Carmen"; tick.on: true }
                FriendCheckboxWithPic { width: 363; name: "Dev" }
            }
            Button { objectName: "SubmitBtn"; x: 558; y: 358 }
        }
    }
    Illustration {
        objectName: "Page3"

        Picture { x: 20; y: 40; width: 420; height: 350; source: "pitboss/emblems/Tokens" }
        Arrow { x: 460 }
        Box {
            x: 542; width: 700; height: 430
            color: Theme.well
            borderColor: Theme.line

            Head { objectName: "PlayerLabel"; x: 20; y: 8; width: 400 }
            Head { objectName: "LoadLabel"; x: 464; y: 8; width: 210 }
            Invitee { y: 64; choice: "Bronze" }
            Invitee { y: 155; choice: "Silver" }
            Invitee { y: 246; choice: "Gold" }
            Button { objectName: "ContinueBTN"; x: 480; y: 358 }
        }
    }
    Box {
        x: 24; y: -14; width: 130; height: 28
        radius: 14
        color: Theme.info

        Label { anchors.fill: parent; text: "PREVIEW"; size: Theme.small; bold: true; color: Theme.ground; align: Text.AlignHCenter }
    }
    Button { objectName: "HideBTN"; y: bodyHeight - height; kind: "quiet" }
    Step { objectName: "Page1Button"; x: 527; text: "1" }
    Step { objectName: "Page2Button"; x: 603; text: "2" }
    Step { objectName: "Page3Button"; x: 679; text: "3" }
    Button { objectName: "NextBTN"; x: bodyWidth - width; y: bodyHeight - height; kind: "primary" }
}
