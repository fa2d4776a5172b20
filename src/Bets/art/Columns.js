.pragma library

// Where the three markets lie in every row of the lines list.
const spread = { x: 502, width: 274 }
const money = { x: 794, width: 196 }
const total = { x: 1008, width: 286 }

// The top of the home side (0), the away side (1) and the draw (2).
function lineY(side) {
    return 7 + 48 * side
}
