import QtQuick

Sheet {
    Table {
        Head { objectName: "PlayerLabel"; width: 640 }
        Head { objectName: "GameLabel"; width: 290; align: Text.AlignRight }
        Head { objectName: "WeekLabel"; width: 290; align: Text.AlignRight }
    }
}
