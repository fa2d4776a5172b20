import QtQuick
import Kavomark
import Kavomark.Widgets

Page {
    title: "Amounts"

    StakeField { objectName: "First"; x: 100; y: 400 }
    StakeField { objectName: "Second"; x: 300; y: 400 }
}
