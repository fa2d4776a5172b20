import Kavomark.Kit

MachineButton {
    width: 52; height: 52
    bezel: "#ffd98a"
    color: "#14707a"
}
