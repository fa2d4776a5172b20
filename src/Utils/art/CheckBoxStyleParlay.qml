import Kavomark

// A price that can be picked.
LeagueCheckBox {
    ticked: false
}
