import QtQuick

TableButton {
    width: 56
    height: 56
    hitMargin: 8
    color: "#1b2440"
}
