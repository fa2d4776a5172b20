import QtQuick

// A Table with a column for each day of the week. It takes the whole width of the stage, with less between its
// columns, so that nine-digit amounts stay at nearly full size; its cells then have 1298 units.
Table {
    component Day: Head { width: 137; align: Text.AlignHCenter }

    x: 8
    width: 1350
    spacing: 4

    Head { objectName: "IdLabel"; width: 166 }
    Day { objectName: "W0Label" }
    Day { objectName: "W1Label" }
    Day { objectName: "W2Label" }
    Day { objectName: "W3Label" }
    Day { objectName: "W4Label" }
    Day { objectName: "W5Label" }
    Day { objectName: "W6Label" }
    Day { objectName: "WTotalLabel"; width: 141 }
}
