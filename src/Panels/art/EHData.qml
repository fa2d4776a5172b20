import Kavomark

WagerRow {
    whenName: "Graded"
    first { objectName: "Won"; color: first.text === "$0" ? Theme.muted : Theme.won }
    second { objectName: "Lost"; color: second.text === "$0" ? Theme.muted : Theme.lost }
}
