import QtQuick

// A Table with a column for each day of the week.
Table {
    component Day: Head { width: 120; align: Text.AlignHCenter }

    Head { objectName: "IdLabel"; width: 232 }
    Day { objectName: "W0Label" }
    Day { objectName: "W1Label" }
    Day { objectName: "W2Label" }
    Day { objectName: "W3Label" }
    Day { objectName: "W4Label" }
    Day { objectName: "W5Label" }
    Day { objectName: "W6Label" }
    Day { objectName: "WTotalLabel"; width: 130 }
}
