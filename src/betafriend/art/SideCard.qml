import QtQuick
import Kavomark
import Kavomark.Widgets

// Who is on one side of a bet, and what each of them stands to lose and win.
SideGround {
    id: root

    property bool compact: false
    // The person in the picture is named apart from the list.
    property bool leader: false
    property int photoSize: 80

    readonly property string prefix: side === 0 ? "Your" : "Opp"
    readonly property int inset: compact ? 14 : 22
    readonly property int namesX: inset + photoSize + 12
    readonly property int namesY: compact ? 36 : 62
    readonly property int valueSize: compact ? 22 : 28
    readonly property rect figures: Qt.rect(width - inset - (compact ? 250 : 270), compact ? 6 : 14, compact ? 250 : 270,
                                            (height - (compact ? 12 : 28)) / 3)

    Caption {
        objectName: root.side === 0 ? "YourLabel" : "OpponentLabel"
        x: root.inset
        y: root.compact ? 6 : 18
        width: 220
        height: 28
        color: root.accent
    }
    Clip { objectName: "Photo" + root.side; x: root.inset; y: root.namesY; width: root.photoSize; height: width }
    Outcome { side: root.side; x: root.inset + (root.photoSize - width) / 2; y: root.namesY + root.photoSize + 12 }
    Label {
        id: name
        objectName: root.side === 0 ? "MyName" : "OppName"
        x: root.namesX
        y: root.namesY
        width: root.figures.x - x - 10
        height: root.leader ? 36 : 0
        size: Theme.large
        bold: true
        fit: true
    }
    Label {
        objectName: !root.leader ? "Team" + root.side + "List" : root.side === 0 ? "MyList" : "OppList"
        x: name.x
        y: name.y + name.height
        width: name.width
        height: root.height - y - 6
        size: root.compact ? Theme.small : 22
        verticalAlign: Text.AlignTop
        wrap: true
        fit: true
    }
    Label {
        objectName: root.prefix + "OddsTxt"
        x: root.figures.right - width
        y: root.figures.y
        width: root.figures.width - 184
        height: root.figures.height
        size: root.valueSize
        bold: true
        fit: true
        align: Text.AlignRight
    }
    Figure {
        captionName: "RiskLabel" + (root.side + 1)
        valueName: root.prefix + "RiskTxt"
        x: root.figures.x
        y: root.figures.bottom
        width: root.figures.width
        height: root.figures.height
        size: root.valueSize
        color: Theme.gold
    }
    Figure {
        captionName: "RewardLabel" + (root.side + 1)
        valueName: root.prefix + "RewardTxt"
        x: root.figures.x
        y: root.figures.bottom + height
        width: root.figures.width
        height: root.figures.height
        size: root.valueSize
        color: Theme.won
    }
}
