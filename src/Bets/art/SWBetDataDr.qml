import "Columns.js" as Columns

SWBetData {
    sides: 3

    TeamName { objectName: "DrawTeam"; side: 2 }
    StakeCell { pick: "MLDraw"; column: Columns.money; side: 2 }
}
