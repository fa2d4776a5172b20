import Kavomark

// Keeps room in a parlay's list for a school block, which outlives the rows.
Clip {
    property int index
}
