import QtQuick
import Kavomark.Widgets

// A field on a light ground, for texts that are black or red.
Field {
    height: 44
    padding: 6
    align: Text.AlignHCenter
    bold: true
    ground: "#f4f6fb"
    color: "#000000"
    placeholderColor: "#5a6580"
    maxChars: 18
}
