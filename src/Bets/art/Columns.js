.pragma library

// Where the three markets lie in every row of the lines list.
const spread = { x: 474, width: 282 }
const money = { x: 776, width: 200 }
const total = { x: 996, width: 298 }

// The top of the home side (0), the away side (1) and the draw (2).
function lineY(side) {
    return 7 + 48 * side
}
