import "Columns.js" as Columns

GameRow {
    TickCell { objectName: "PSHome"; column: Columns.spread; side: 0 }
    TickCell { objectName: "MLHome"; column: Columns.money; side: 0 }
    TickCell { objectName: "OUHome"; column: Columns.total; side: 0 }
    TickCell { objectName: "PSAway"; column: Columns.spread; side: 1 }
    TickCell { objectName: "MLAway"; column: Columns.money; side: 1 }
    TickCell { objectName: "OUAway"; column: Columns.total; side: 1 }
}
