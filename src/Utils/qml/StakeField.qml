import QtQuick
import Kavomark
import Kavomark.Widgets

// An amount in whole chips. The code hands it to the numeric keypad.
Field {
    implicitWidth: 140
    implicitHeight: 44
    padding: 8
    align: Text.AlignHCenter
    bold: true
    color: Theme.gold
    softKeyboard: false
    restrict: "0-9"
    maxChars: 12
    fit: true
}
