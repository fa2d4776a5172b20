import QtQuick

Sheet {
    Table {
        Head { objectName: "PlayerLabel"; width: 640 }
        Head { objectName: "WeekLabel"; width: 260; align: Text.AlignRight }
        Item { width: 142; height: 1 }
        Head { objectName: "DeleteLabel"; width: 200; align: Text.AlignHCenter }
    }
}
