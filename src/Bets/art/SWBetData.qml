import "Columns.js" as Columns

GameRow {
    StakeCell { pick: "PSHome"; column: Columns.spread; side: 0 }
    StakeCell { pick: "MLHome"; column: Columns.money; side: 0 }
    StakeCell { pick: "OUHome"; column: Columns.total; side: 0 }
    StakeCell { pick: "PSAway"; column: Columns.spread; side: 1 }
    StakeCell { pick: "MLAway"; column: Columns.money; side: 1 }
    StakeCell { pick: "OUAway"; column: Columns.total; side: 1 }
}
