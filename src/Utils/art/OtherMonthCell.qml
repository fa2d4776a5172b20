import Kavomark

DayCell {
    textColor: "#8494b8"
}
