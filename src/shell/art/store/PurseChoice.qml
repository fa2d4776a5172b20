import QtQuick
import Kavomark

Clip {
    width: 728
    height: 280

    PurseTile { objectName: "GameChipsBtn"; purse: 1 }
    PurseTile { objectName: "TournamentChipsBtn"; x: 248; purse: 2 }
    PurseTile { objectName: "PitbossChipsBtn"; x: 496; purse: 4 }
}
