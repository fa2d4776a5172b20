import QtQuick
import Kavomark
import Kavomark.Widgets

Caption {
    height: 40
    align: Text.AlignHCenter
}
