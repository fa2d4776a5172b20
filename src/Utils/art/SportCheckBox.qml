import Kavomark

LeagueCheckBox {
    textSize: Theme.large
}
