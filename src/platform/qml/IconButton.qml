import Kavomark

Button {
    implicitWidth: 44
    implicitHeight: 44
}
