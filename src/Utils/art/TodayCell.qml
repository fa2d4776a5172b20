import Kavomark

DayCell {
    borderColor: Theme.gold
    textColor: Theme.gold
}
