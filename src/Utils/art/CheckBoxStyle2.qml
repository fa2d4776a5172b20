import Kavomark

ZiruCheckBox {
    round: true
}
