import "Columns.js" as Columns

ParlayBetBlock {
    sides: 3

    TeamName { objectName: "DrawTeam"; side: 2 }
    TickCell { objectName: "MLDraw"; column: Columns.money; side: 2 }
}
