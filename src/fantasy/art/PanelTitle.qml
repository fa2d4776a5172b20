import QtQuick
import Kavomark
import Kavomark.Widgets

Title {
    x: 16
    width: 340
    height: 52
    size: Theme.large
    fit: true
}
