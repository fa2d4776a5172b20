import Kavomark

Sheet {
    OfficeTiles { x: Theme.margin + 1; y: 140 }
}
