import QtQuick
import Kavomark
import Kavomark.Widgets

// The two sides of a bet. The first line of figures holds the odds of a personal bet, or the game lines.
Item {
    id: root

    property bool compact: false
    property bool leader: false
    property int photoSize: 80

    component OddsCaption: Caption {
        property SideCard card
        x: card.x + card.figures.x
        y: card.figures.y
        width: 182
        height: card.figures.height
    }
    component GameLine: Label {
        property SideCard card
        x: card.x + card.figures.x
        y: card.figures.y
        width: card.figures.width
        height: card.figures.height
        size: card.compact ? Theme.small : Theme.body
        align: Text.AlignRight
        bold: true
        wrap: true
        fit: true
        keepTogether: /[-+OU]?[\d.]+ [-+]?\d+/g    // a side's figures, as in "+8.5 -110"
    }

    SideCard { id: team; width: (root.width - versus.width + 8) / 2; height: root.height; compact: root.compact; leader: root.leader; photoSize: root.photoSize }
    SideCard { id: opponents; side: 1; x: root.width - width; width: team.width; height: root.height; compact: root.compact; leader: root.leader; photoSize: root.photoSize }
    Versus { id: versus; anchors.centerIn: parent; width: root.compact ? 44 : 56 }
    Clip {
        objectName: "PersonalOdds"
        OddsCaption { objectName: "YourOddsLabel"; card: team }
        OddsCaption { objectName: "OpponentOddsLabel"; card: opponents }
    }
    Clip {
        objectName: "Teams"
        GameLine { objectName: "YourBetTxt"; card: team }
        GameLine { objectName: "OppBetTxt"; card: opponents }
    }
}
