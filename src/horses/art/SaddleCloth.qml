import QtQuick
import Kavomark
import Kavomark.Widgets

// A horse's number in its customary colours.
Box {
    id: root

    property string number

    // The cloth and the figure, from number 1.
    readonly property var colours: [
        ["#d2232f", "#ffffff"], ["#f7f7f2", "#111111"], ["#1f55c8", "#ffffff"], ["#ffe030", "#111111"],
        ["#14803c", "#ffffff"], ["#0c0c0e", "#ffe030"], ["#ff8a1e", "#111111"], ["#ffa3c8", "#111111"],
        ["#3fd6d0", "#111111"], ["#7030a8", "#ffffff"], ["#d0d3d8", "#b0101c"], ["#a6e838", "#111111"],
        ["#6b3d1c", "#ffffff"], ["#781428", "#ffe030"], ["#cdbd8a", "#111111"], ["#b5dcf5", "#b0101c"],
        ["#14235e", "#ffffff"], ["#0e4526", "#ffe030"], ["#bcc9f0", "#b0101c"], ["#a8127c", "#ffe030"]]
    readonly property var own: colours[(parseInt(number) - 1) % colours.length] || [Theme.raised, Theme.text]

    width: 38
    height: 36
    radius: 6
    color: own[0]
    borderColor: "#66ffffff"

    Label { anchors.fill: parent; text: root.number; align: Text.AlignHCenter; bold: true; fit: true; color: root.own[1] }
}
