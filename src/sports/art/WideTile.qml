import Kavomark

// A tile of a list in two columns, with its emblem on the left.
Tile {
    property int column

    x: column * 560
    width: 548
    height: 158
    picture { x: 6; y: 6; height: 146 }
}
