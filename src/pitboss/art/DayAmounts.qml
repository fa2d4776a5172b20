import QtQuick

Row {
    id: root

    property bool sums

    height: parent.height
    spacing: 4

    Money { objectName: "TextMon"; sum: root.sums }
    Money { objectName: "TextTue"; sum: root.sums }
    Money { objectName: "TextWed"; sum: root.sums }
    Money { objectName: "TextThu"; sum: root.sums }
    Money { objectName: "TextFri"; sum: root.sums }
    Money { objectName: "TextSat"; sum: root.sums }
    Money { objectName: "TextSun"; sum: root.sums }
    Money { objectName: "TextTotal"; width: 141; sum: true }
}
