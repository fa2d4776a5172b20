import Kavomark

WagerRow {
    whenName: "Placed"
    first.objectName: "Risk"
    second { objectName: "ToWin"; color: Theme.gold }
}
